<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>TAboutBox</name>
    <message>
        <source>By the Vantel Team</source>
        <translation>Door het Vantel Team</translation>
    </message>
    <message>
        <source>Free to play, copy and share. Distributed as is, without warranty of any kind.</source>
        <translation>Vrij om te spelen, te kopiëren en te delen. Geleverd zoals het is, zonder enige garantie.</translation>
    </message>
    <message>
        <source>For everyone who plays fair.</source>
        <translation>Voor iedereen die eerlijk speelt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TConfirmResetBox</name>
    <message>
        <source>Reset statistics</source>
        <translation>Statistieken wissen</translation>
    </message>
    <message>
        <source>Set every count of the statistics back to zero?</source>
        <translation>Alle tellingen van de statistieken op nul zetten?</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>Mark last move</source>
        <translation>Laatste zet markeren</translation>
    </message>
    <message>
        <source>Draw victory line</source>
        <translation>Winnende lijn tekenen</translation>
    </message>
    <message>
        <source>&amp;Big board</source>
        <translation>&amp;Groot bord</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Makkelijk</translation>
    </message>
    <message>
        <source>&amp;Middle (not so)</source>
        <translation>Gem&amp;iddeld (valt mee)</translation>
    </message>
    <message>
        <source>&amp;Hard (very!)</source>
        <translation>M&amp;oeilijk (erg!)</translation>
    </message>
    <message>
        <source>Man: &amp;red</source>
        <translation>Mens: &amp;rood</translation>
    </message>
    <message>
        <source>Man: &amp;yellow</source>
        <translation>Mens: g&amp;eel</translation>
    </message>
    <message>
        <source>M&amp;an begins</source>
        <translation>Mens &amp;begint</translation>
    </message>
    <message>
        <source>&amp;Computer begins</source>
        <translation>&amp;Computer begint</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>debug</translation>
    </message>
    <message>
        <source>&amp;About Vantel ...</source>
        <translation>&amp;Over Vantel ...</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;pelen</translation>
    </message>
    <message>
        <source>&amp;Statistics ...</source>
        <translation>&amp;Statistieken ...</translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation>&amp;Spelregels</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>Zet &amp;ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo move</source>
        <translation>Zet &amp;herhalen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tip</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>T&amp;wee spelers</translation>
    </message>
    <message>
        <source>Show &amp;analysis</source>
        <translation>&amp;Analyse tonen</translation>
    </message>
    <message>
        <source>Computer plays &amp;perfectly</source>
        <translation>Computer speelt &amp;perfect</translation>
    </message>
</context>
<context>
    <name>THelpBox</name>
    <message>
        <source>How to play</source>
        <translation>Spelregels</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You and the computer drop discs in turn into the seven columns; a disc falls to the lowest free cell. Whoever first lines up four discs, across, down or along a diagonal, wins. A full board is a draw (&quot;Parity.&quot;).</source>
        <translation>Jij en de computer laten om de beurt schijven in de zeven kolommen vallen; een schijf valt naar het laagste vrije vak. Wie als eerste vier schijven op een rij krijgt, horizontaal, verticaal of diagonaal, wint. Een vol bord is gelijkspel (&quot;Gelijkspel.&quot;).</translation>
    </message>
    <message>
        <source>To drop a disc, click a column&apos;s button or press its digit, 1 to 7 (also with Alt). Left and Right move between the buttons; Down, Return or Space drop into the one with the focus.</source>
        <translation>Om een schijf te laten vallen, klik je op de knop van een kolom of druk je op het cijfer ervan, 1 tot 7 (ook met Alt). Links en Rechts gaan van knop naar knop; Omlaag, Enter of Spatie laten vallen in de kolom met de focus.</translation>
    </message>
    <message>
        <source>The Game menu: New game (F2) starts again. Mark last move puts a small square on the computer&apos;s newest disc; Draw victory line draws a line through a winning four; Big board (F5) doubles the board. Man: red and Man: yellow pick your colour, Man begins and Computer begins who moves first in the next game, and Quit ends the program.</source>
        <translation>Het menu Spel: Nieuw spel (F2) begint opnieuw. Laatste zet markeren zet een klein vierkantje op de nieuwste schijf van de computer; Winnende lijn tekenen trekt een lijn door de vier winnende schijven; Groot bord (F5) verdubbelt het bord. Mens: rood en Mens: geel kiezen je kleur, Mens begint en Computer begint wie in het volgende spel eerst zet, en Afsluiten sluit het programma.</translation>
    </message>
    <message>
        <source>The levels, in the same menu: Easy looks 2 moves ahead, Middle (not so) 4, Hard (very!) 6.</source>
        <translation>De niveaus, in hetzelfde menu: Makkelijk kijkt 2 zetten vooruit, Gemiddeld (valt mee) 4, Moeilijk (erg!) 6.</translation>
    </message>
    <message>
        <source>The Play menu: Undo move (Ctrl+Z) takes back your last move and the computer&apos;s answer, Redo move (Ctrl+Shift+Z) puts them back, Hint (Ctrl+H) shows the best column and how the game then ends. Show analysis tells, while you are to move, how every column ends with perfect play. Computer plays perfectly makes the computer play the best column there is, whatever the level: it never lets a won or drawn position slip and wins every game it begins, so only a player who begins and plays perfectly to the end can beat it. Two players lets two people play red and yellow on one screen. Statistics counts the games won, lost and drawn.</source>
        <translation>Het menu Spelen: Zet ongedaan maken (Ctrl+Z) neemt je laatste zet en het antwoord van de computer terug, Zet herhalen (Ctrl+Shift+Z) zet ze terug, Tip (Ctrl+H) wijst de beste kolom aan en hoe het spel dan afloopt. Analyse tonen vertelt, als jij aan zet bent, hoe elke kolom bij perfect spel afloopt. Computer speelt perfect laat de computer de best mogelijke kolom spelen, op elk niveau: hij laat nooit een gewonnen of gelijke stelling schieten en wint elk spel dat hij begint, dus alleen wie begint en tot het eind perfect speelt, kan hem verslaan. Twee spelers laat twee mensen, rood en geel, op één scherm spelen. Statistieken telt de gewonnen, verloren en gelijke spellen.</translation>
    </message>
    <message>
        <source>The ? menu: How to play (F1) opens this window; About Vantel shows the program&apos;s name and version.</source>
        <translation>Het menu ?: Spelregels (F1) opent dit venster; Over Vantel toont de naam en versie van het programma.</translation>
    </message>
</context>
<context>
    <name>TStatisticsBox</name>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Gelijk</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Middle (not so)</source>
        <translation>Gemiddeld (valt mee)</translation>
    </message>
    <message>
        <source>Hard (very!)</source>
        <translation>Moeilijk (erg!)</translation>
    </message>
    <message>
        <source>Perfect computer</source>
        <translation>Perfecte computer</translation>
    </message>
    <message>
        <source>Red won</source>
        <translation>Rood wint</translation>
    </message>
    <message>
        <source>Yellow won</source>
        <translation>Geel wint</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Twee spelers</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Wissen</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>debug on</source>
        <translation>debug aan</translation>
    </message>
    <message>
        <source>Parity.</source>
        <translation>Gelijkspel.</translation>
    </message>
    <message>
        <source>You won !</source>
        <translation>Je hebt gewonnen!</translation>
    </message>
    <message>
        <source>I won !</source>
        <translation>Ik heb gewonnen!</translation>
    </message>
    <message>
        <source>Press F2 for a new game.</source>
        <translation>Druk op F2 voor een nieuw spel.</translation>
    </message>
    <message>
        <source>Settings file unusable; defaults in use.</source>
        <translation>Instellingen onbruikbaar; standaard actief.</translation>
    </message>
    <message>
        <source>Damaged settings kept as %1.</source>
        <translation>Kapotte instellingen bewaard in %1.</translation>
    </message>
    <message>
        <source>Settings read while another copy saved.</source>
        <translation>Gelezen terwijl een andere kopie opsloeg.</translation>
    </message>
    <message>
        <source>Too large (over 1 MiB): kept as %1.</source>
        <translation>Boven 1 MiB: bewaard in %1.</translation>
    </message>
    <message>
        <source>The settings file would pass its size limit of 1 MiB.</source>
        <translation>Het instellingenbestand zou de grens van 1 MiB overschrijden.</translation>
    </message>
    <message>
        <source>Hint: column %1</source>
        <translation>Tip: kolom %1</translation>
    </message>
    <message>
        <source>Red to move</source>
        <translation>Rood is aan zet</translation>
    </message>
    <message>
        <source>Yellow to move</source>
        <translation>Geel is aan zet</translation>
    </message>
    <message>
        <source>Red won !</source>
        <translation>Rood wint!</translation>
    </message>
    <message>
        <source>Yellow won !</source>
        <translation>Geel wint!</translation>
    </message>
    <message>
        <source>(wins in 1 move)</source>
        <translation>(wint in 1 zet)</translation>
    </message>
    <message>
        <source>(wins in %1 moves)</source>
        <translation>(wint in %1 zetten)</translation>
    </message>
    <message>
        <source>(loses in 1 move)</source>
        <translation>(verliest in 1 zet)</translation>
    </message>
    <message>
        <source>(loses in %1 moves)</source>
        <translation>(verliest in %1 zetten)</translation>
    </message>
    <message>
        <source>(draws)</source>
        <translation>(remise)</translation>
    </message>
    <message>
        <source>wins</source>
        <translation>wint</translation>
    </message>
    <message>
        <source>win</source>
        <translation>winnen</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>remise</translation>
    </message>
    <message>
        <source>draw</source>
        <translation>remise</translation>
    </message>
    <message>
        <source>loses</source>
        <translation>verliest</translation>
    </message>
    <message>
        <source>lose</source>
        <translation>verliezen</translation>
    </message>
    <message>
        <source>Analysing ...</source>
        <translation>Analyseren ...</translation>
    </message>
    <message>
        <source>Analysing ... %1 of %2 columns</source>
        <translation>Analyseren ... %1 van %2 kolommen</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>full</source>
        <translation>vol</translation>
    </message>
    <message>
        <source>1 free cell</source>
        <translation>1 vrij vak</translation>
    </message>
    <message>
        <source>%1 free cells</source>
        <translation>%1 vrije vakken</translation>
    </message>
    <message>
        <source>Red plays column %1</source>
        <translation>Rood speelt kolom %1</translation>
    </message>
    <message>
        <source>Yellow plays column %1</source>
        <translation>Geel speelt kolom %1</translation>
    </message>
    <message>
        <source>You play column %1</source>
        <translation>Je speelt kolom %1</translation>
    </message>
    <message>
        <source>Computer plays column %1</source>
        <translation>Computer speelt kolom %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>%1, column %2, row %3</source>
        <translation>%1, kolom %2, rij %3</translation>
    </message>
    <message>
        <source>%1, last disc</source>
        <translation>%1, laatste schijf</translation>
    </message>
    <message>
        <source>%1, computer&apos;s last disc</source>
        <translation>%1, laatste schijf van de computer</translation>
    </message>
    <message>
        <source>%1, winning four</source>
        <translation>%1, winnende lijn</translation>
    </message>
    <message>
        <source>Red to move · %1</source>
        <translation>Rood · %1</translation>
    </message>
    <message>
        <source>Yellow to move · %1</source>
        <translation>Geel · %1</translation>
    </message>
</context>
</TS>
