<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>TAboutBox</name>
    <message>
        <source>By the Vantel Team</source>
        <translation>Por Vantel Team</translation>
    </message>
    <message>
        <source>Free to play, copy and share. Distributed as is, without warranty of any kind.</source>
        <translation>Livre para jogar, copiar e partilhar. Distribuído tal como está, sem garantia de qualquer tipo.</translation>
    </message>
    <message>
        <source>For everyone who plays fair.</source>
        <translation>Para todos os que jogam limpo.</translation>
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
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>Mark last move</source>
        <translation>Marcar a última jogada</translation>
    </message>
    <message>
        <source>Draw victory line</source>
        <translation>Traçar a linha da vitória</translation>
    </message>
    <message>
        <source>&amp;Big board</source>
        <translation>&amp;Tabuleiro grande</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>&amp;Middle (not so)</source>
        <translation>&amp;Médio (nem tanto)</translation>
    </message>
    <message>
        <source>&amp;Hard (very!)</source>
        <translation>&amp;Difícil (muito!)</translation>
    </message>
    <message>
        <source>Man: &amp;red</source>
        <translation>Humano: &amp;vermelho</translation>
    </message>
    <message>
        <source>Man: &amp;yellow</source>
        <translation>Humano: &amp;amarelo</translation>
    </message>
    <message>
        <source>M&amp;an begins</source>
        <translation>O &amp;humano começa</translation>
    </message>
    <message>
        <source>&amp;Computer begins</source>
        <translation>O &amp;computador começa</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>debug</translation>
    </message>
    <message>
        <source>&amp;About Vantel ...</source>
        <translation>&amp;Sobre o Vantel ...</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>debug on</source>
        <translation>depuração ativada</translation>
    </message>
    <message>
        <source>Parity.</source>
        <translation>Empate.</translation>
    </message>
    <message>
        <source>You won !</source>
        <translation>Você venceu!</translation>
    </message>
    <message>
        <source>I won !</source>
        <translation>Eu venci!</translation>
    </message>
    <message>
        <source>Press F2 for a new game.</source>
        <translation>F2 começa um novo jogo.</translation>
    </message>
</context>
</TS>
