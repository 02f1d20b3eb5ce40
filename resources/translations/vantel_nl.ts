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
</context>
</TS>
