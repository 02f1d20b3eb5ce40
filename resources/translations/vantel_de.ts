<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TAboutBox</name>
    <message>
        <source>By the Vantel Team</source>
        <translation>Vom Vantel Team</translation>
    </message>
    <message>
        <source>Free to play, copy and share. Distributed as is, without warranty of any kind.</source>
        <translation>Frei zum Spielen, Kopieren und Weitergeben. Wird so, wie es ist, ohne jede Gewährleistung verbreitet.</translation>
    </message>
    <message>
        <source>For everyone who plays fair.</source>
        <translation>Für alle, die fair spielen.</translation>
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
        <translation>Statistik zurücksetzen</translation>
    </message>
    <message>
        <source>Set every count of the statistics back to zero?</source>
        <translation>Alle Zählungen der Statistik auf null setzen?</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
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
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>Mark last move</source>
        <translation>Letzten Zug markieren</translation>
    </message>
    <message>
        <source>Draw victory line</source>
        <translation>Siegeslinie zeichnen</translation>
    </message>
    <message>
        <source>&amp;Big board</source>
        <translation>&amp;Großes Spielbrett</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>&amp;Middle (not so)</source>
        <translation>&amp;Mittel (geht so)</translation>
    </message>
    <message>
        <source>&amp;Hard (very!)</source>
        <translation>&amp;Schwer (sehr!)</translation>
    </message>
    <message>
        <source>Man: &amp;red</source>
        <translation>Mensch: &amp;rot</translation>
    </message>
    <message>
        <source>Man: &amp;yellow</source>
        <translation>Mensch: g&amp;elb</translation>
    </message>
    <message>
        <source>M&amp;an begins</source>
        <translation>Mensch fängt &amp;an</translation>
    </message>
    <message>
        <source>&amp;Computer begins</source>
        <translation>&amp;Computer fängt an</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>debug</translation>
    </message>
    <message>
        <source>&amp;About Vantel ...</source>
        <translation>Ü&amp;ber Vantel ...</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;pielen</translation>
    </message>
    <message>
        <source>&amp;Statistics ...</source>
        <translation>&amp;Statistik ...</translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>Zug &amp;zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Redo move</source>
        <translation>Zug &amp;wiederholen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>Zwei S&amp;pieler</translation>
    </message>
    <message>
        <source>Show &amp;analysis</source>
        <translation>&amp;Analyse zeigen</translation>
    </message>
    <message>
        <source>Computer plays &amp;perfectly</source>
        <translation>&amp;Computer spielt perfekt</translation>
    </message>
</context>
<context>
    <name>THelpBox</name>
    <message>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You and the computer drop discs in turn into the seven columns; a disc falls to the lowest free cell. Whoever first lines up four discs, across, down or along a diagonal, wins. A full board is a draw (&quot;Parity.&quot;).</source>
        <translation>Du und der Computer werft abwechselnd Steine in die sieben Spalten; ein Stein fällt in das unterste freie Feld. Wer zuerst vier Steine waagerecht, senkrecht oder diagonal in eine Reihe bringt, gewinnt. Ist das Brett voll, endet das Spiel unentschieden („Unentschieden.“).</translation>
    </message>
    <message>
        <source>To drop a disc, click a column&apos;s button or press its digit, 1 to 7 (also with Alt). Left and Right move between the buttons; Down, Return or Space drop into the one with the focus.</source>
        <translation>Um einen Stein zu werfen, klicke auf die Schaltfläche einer Spalte oder drücke ihre Ziffer, 1 bis 7 (auch mit Alt). Links und Rechts wechseln zwischen den Schaltflächen; Unten, Eingabe oder Leertaste werfen in die Spalte mit dem Fokus.</translation>
    </message>
    <message>
        <source>The Game menu: New game (F2) starts again. Mark last move puts a small square on the computer&apos;s newest disc; Draw victory line draws a line through a winning four; Big board (F5) doubles the board. Man: red and Man: yellow pick your colour, Man begins and Computer begins who moves first in the next game, and Quit ends the program.</source>
        <translation>Das Menü Spiel: Neues Spiel (F2) beginnt von vorn. Letzten Zug markieren setzt ein kleines Quadrat auf den neuesten Stein des Computers; Siegeslinie zeichnen zieht eine Linie durch die vier siegreichen Steine; Großes Spielbrett (F5) verdoppelt das Brett. Mensch: rot und Mensch: gelb wählen deine Farbe, Mensch fängt an und Computer fängt an, wer im nächsten Spiel beginnt, und Beenden schließt das Programm.</translation>
    </message>
    <message>
        <source>The levels, in the same menu: Easy looks 2 moves ahead, Middle (not so) 4, Hard (very!) 6.</source>
        <translation>Die Stufen, im selben Menü: Leicht schaut 2 Züge voraus, Mittel (geht so) 4, Schwer (sehr!) 6.</translation>
    </message>
    <message>
        <source>The Play menu: Undo move (Ctrl+Z) takes back your last move and the computer&apos;s answer, Redo move (Ctrl+Shift+Z) puts them back, Hint (Ctrl+H) shows the best column and how the game then ends. Show analysis tells, while you are to move, how every column ends with perfect play. Computer plays perfectly makes the computer play the best column there is, whatever the level: it never lets a won or drawn position slip and wins every game it begins, so only a player who begins and plays perfectly to the end can beat it. Two players lets two people play red and yellow on one screen. Statistics counts the games won, lost and drawn.</source>
        <translation>Das Menü Spielen: Zug zurücknehmen (Strg+Z) nimmt deinen letzten Zug und die Antwort des Computers zurück, Zug wiederholen (Strg+Umschalt+Z) setzt sie wieder, Tipp (Strg+H) zeigt die beste Spalte und wie das Spiel dann endet. Analyse zeigen sagt, wenn du am Zug bist, wie jede Spalte bei perfektem Spiel endet. Computer spielt perfekt lässt den Computer auf jeder Stufe die beste Spalte spielen, die es gibt: Er verspielt nie eine gewonnene oder unentschiedene Stellung und gewinnt jedes Spiel, das er beginnt; schlagen kann ihn also nur, wer beginnt und bis zum Ende perfekt spielt. Zwei Spieler lässt zwei Personen, Rot und Gelb, an einem Bildschirm spielen. Statistik zählt die gewonnenen, verlorenen und unentschiedenen Spiele.</translation>
    </message>
    <message>
        <source>The ? menu: How to play (F1) opens this window; About Vantel shows the program&apos;s name and version.</source>
        <translation>Das Menü ?: Spielanleitung (F1) öffnet dieses Fenster; Über Vantel zeigt Name und Version des Programms.</translation>
    </message>
</context>
<context>
    <name>TStatisticsBox</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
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
        <translation>Remis</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Middle (not so)</source>
        <translation>Mittel (geht so)</translation>
    </message>
    <message>
        <source>Hard (very!)</source>
        <translation>Schwer (sehr!)</translation>
    </message>
    <message>
        <source>Perfect computer</source>
        <translation>Perfekter Computer</translation>
    </message>
    <message>
        <source>Red won</source>
        <translation>Rot siegt</translation>
    </message>
    <message>
        <source>Yellow won</source>
        <translation>Gelb siegt</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Zwei Spieler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>debug on</source>
        <translation>debug an</translation>
    </message>
    <message>
        <source>Parity.</source>
        <translation>Unentschieden.</translation>
    </message>
    <message>
        <source>You won !</source>
        <translation>Du hast gewonnen!</translation>
    </message>
    <message>
        <source>I won !</source>
        <translation>Ich habe gewonnen!</translation>
    </message>
    <message>
        <source>Press F2 for a new game.</source>
        <translation>Mit F2 beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <source>Settings file unusable; defaults in use.</source>
        <translation>Einstellungen unbrauchbar; Standardwerte aktiv.</translation>
    </message>
    <message>
        <source>Damaged settings kept as %1.</source>
        <translation>Defekte Datei als %1 gesichert.</translation>
    </message>
    <message>
        <source>Settings read while another copy saved.</source>
        <translation>Gelesen, während eine andere Kopie speicherte.</translation>
    </message>
    <message>
        <source>Too large (over 1 MiB): kept as %1.</source>
        <translation>Über 1 MiB: als %1 gesichert.</translation>
    </message>
    <message>
        <source>The settings file would pass its size limit of 1 MiB.</source>
        <translation>Die Einstellungsdatei würde ihre Grenze von 1 MiB überschreiten.</translation>
    </message>
    <message>
        <source>Hint: column %1</source>
        <translation>Tipp: Spalte %1</translation>
    </message>
    <message>
        <source>Red to move</source>
        <translation>Rot ist am Zug</translation>
    </message>
    <message>
        <source>Yellow to move</source>
        <translation>Gelb ist am Zug</translation>
    </message>
    <message>
        <source>Red won !</source>
        <translation>Rot hat gewonnen!</translation>
    </message>
    <message>
        <source>Yellow won !</source>
        <translation>Gelb hat gewonnen!</translation>
    </message>
    <message>
        <source>(wins in 1 move)</source>
        <translation>(gewinnt in 1 Zug)</translation>
    </message>
    <message>
        <source>(wins in %1 moves)</source>
        <translation>(gewinnt in %1 Zügen)</translation>
    </message>
    <message>
        <source>(loses in 1 move)</source>
        <translation>(verliert in 1 Zug)</translation>
    </message>
    <message>
        <source>(loses in %1 moves)</source>
        <translation>(verliert in %1 Zügen)</translation>
    </message>
    <message>
        <source>(draws)</source>
        <translation>(unentschieden)</translation>
    </message>
    <message>
        <source>wins</source>
        <translation>gewinnt</translation>
    </message>
    <message>
        <source>win</source>
        <translation>gewinnen</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>remis</translation>
    </message>
    <message>
        <source>draw</source>
        <translation>remis</translation>
    </message>
    <message>
        <source>loses</source>
        <translation>verliert</translation>
    </message>
    <message>
        <source>lose</source>
        <translation>verlieren</translation>
    </message>
    <message>
        <source>Analysing ...</source>
        <translation>Analyse läuft ...</translation>
    </message>
    <message>
        <source>Analysing ... %1 of %2 columns</source>
        <translation>Analyse läuft ... %1 von %2 Spalten</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>full</source>
        <translation>voll</translation>
    </message>
    <message>
        <source>1 free cell</source>
        <translation>1 freies Feld</translation>
    </message>
    <message>
        <source>%1 free cells</source>
        <translation>%1 freie Felder</translation>
    </message>
    <message>
        <source>Red plays column %1</source>
        <translation>Rot spielt Spalte %1</translation>
    </message>
    <message>
        <source>Yellow plays column %1</source>
        <translation>Gelb spielt Spalte %1</translation>
    </message>
    <message>
        <source>You play column %1</source>
        <translation>Du spielst Spalte %1</translation>
    </message>
    <message>
        <source>Computer plays column %1</source>
        <translation>Computer spielt Spalte %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>%1, column %2, row %3</source>
        <translation>%1, Spalte %2, Reihe %3</translation>
    </message>
    <message>
        <source>%1, last disc</source>
        <translation>%1, letzter Stein</translation>
    </message>
    <message>
        <source>%1, computer&apos;s last disc</source>
        <translation>%1, letzter Stein des Computers</translation>
    </message>
    <message>
        <source>%1, winning four</source>
        <translation>%1, Siegeslinie</translation>
    </message>
    <message>
        <source>Red to move · %1</source>
        <translation>Rot · %1</translation>
    </message>
    <message>
        <source>Yellow to move · %1</source>
        <translation>Gelb · %1</translation>
    </message>
</context>
</TS>
