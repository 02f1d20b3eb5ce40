<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TAboutBox</name>
    <message>
        <source>By the Vantel Team</source>
        <translation>Por Vantel Team</translation>
    </message>
    <message>
        <source>Free to play, copy and share. Distributed as is, without warranty of any kind.</source>
        <translation>Libre para jugar, copiar y compartir. Se distribuye tal cual, sin garantía de ningún tipo.</translation>
    </message>
    <message>
        <source>For everyone who plays fair.</source>
        <translation>Para todos los que juegan limpio.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>Mark last move</source>
        <translation>Marcar la última jugada</translation>
    </message>
    <message>
        <source>Draw victory line</source>
        <translation>Trazar la línea ganadora</translation>
    </message>
    <message>
        <source>&amp;Big board</source>
        <translation>&amp;Tablero grande</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>&amp;Middle (not so)</source>
        <translation>&amp;Medio (no tanto)</translation>
    </message>
    <message>
        <source>&amp;Hard (very!)</source>
        <translation>&amp;Difícil (¡mucho!)</translation>
    </message>
    <message>
        <source>Man: &amp;red</source>
        <translation>Humano: &amp;rojo</translation>
    </message>
    <message>
        <source>Man: &amp;yellow</source>
        <translation>Humano: &amp;amarillo</translation>
    </message>
    <message>
        <source>M&amp;an begins</source>
        <translation>Empieza el &amp;humano</translation>
    </message>
    <message>
        <source>&amp;Computer begins</source>
        <translation>Empieza el &amp;ordenador</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>debug</translation>
    </message>
    <message>
        <source>&amp;About Vantel ...</source>
        <translation>&amp;Acerca de Vantel ...</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>debug on</source>
        <translation>depuración activada</translation>
    </message>
    <message>
        <source>Parity.</source>
        <translation>Empate.</translation>
    </message>
    <message>
        <source>You won !</source>
        <translation>¡Has ganado!</translation>
    </message>
    <message>
        <source>I won !</source>
        <translation>¡He ganado!</translation>
    </message>
    <message>
        <source>Press F2 for a new game.</source>
        <translation>Pulsa F2 para una nueva partida.</translation>
    </message>
</context>
</TS>
