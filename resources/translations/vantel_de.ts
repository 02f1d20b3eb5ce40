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
</context>
</TS>
