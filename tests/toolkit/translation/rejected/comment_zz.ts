<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zz">
<context>
    <name>Texts</name>
    <message>
        <source>Open</source>
        <comment>a door</comment>
        <translation>Offen</translation>
    </message>
</context>
</TS>
