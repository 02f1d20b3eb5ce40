<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zz">
<context>
    <name>Texts</name>
    <message>
        <source>Tom &amp; Jerry &lt;&gt; &quot;quoted&quot; &apos;single&apos;</source>
        <translation>Tim &amp; Struppi &gt;&lt; &quot;zitiert&quot; &apos;einfach&apos;</translation>
    </message>
    <message>
        <source>Size&#x2026;</source>
        <translation>Größe… ½ € 字</translation>
    </message>
    <message>
        <source>First line
second line</source>
        <translation>Erste Zeile
zweite Zeile</translation>
    </message>
    <message>
        <source>  spaced  </source>
        <translation> mit Abstand </translation>
    </message>
    <message>
        <source>Waiting for review</source>
        <translation type="unfinished">Wartet auf Durchsicht</translation>
    </message>
    <message>
        <source>Not yet translated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gone from the sources</source>
        <translation type="vanished">Verschwunden</translation>
    </message>
    <message>
        <source>Old text</source>
        <translation type="obsolete">Alter Text</translation>
    </message>
    <message>
        <source>Empty but finished</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2: %1</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spiel aus</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>Apfel</translation>
    </message>
    <message>
        <source>Zebra</source>
        <translation>Zebra (Tier)</translation>
    </message>
    <message>
        <source>Äpfel</source>
        <translation>Äpfel (mehr)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Game</source>
        <translation>&amp;Partie</translation>
    </message>
</context>
<context>
    <name>Empty</name>
</context>
</TS>
