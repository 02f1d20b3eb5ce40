<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>TAboutBox</name>
    <message>
        <source>By the Vantel Team</source>
        <translation>Dal Vantel Team</translation>
    </message>
    <message>
        <source>Free to play, copy and share. Distributed as is, without warranty of any kind.</source>
        <translation>Puoi giocarci, copiarlo e condividerlo liberamente. Distribuito così com'è, senza garanzie di alcun tipo.</translation>
    </message>
    <message>
        <source>For everyone who plays fair.</source>
        <translation>Per chi gioca pulito.</translation>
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
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>Mark last move</source>
        <translation>Evidenzia l'ultima mossa</translation>
    </message>
    <message>
        <source>Draw victory line</source>
        <translation>Traccia la linea vincente</translation>
    </message>
    <message>
        <source>&amp;Big board</source>
        <translation>&amp;Griglia grande</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Middle (not so)</source>
        <translation>&amp;Medio (mica tanto)</translation>
    </message>
    <message>
        <source>&amp;Hard (very!)</source>
        <translation>&amp;Difficile (molto!)</translation>
    </message>
    <message>
        <source>Man: &amp;red</source>
        <translation>Uomo: &amp;rosso</translation>
    </message>
    <message>
        <source>Man: &amp;yellow</source>
        <translation>Uomo: g&amp;iallo</translation>
    </message>
    <message>
        <source>M&amp;an begins</source>
        <translation>Inizia l'&amp;uomo</translation>
    </message>
    <message>
        <source>&amp;Computer begins</source>
        <translation>Inizia il &amp;computer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>debug</translation>
    </message>
    <message>
        <source>&amp;About Vantel ...</source>
        <translation>&amp;Informazioni su Vantel ...</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>debug on</source>
        <translation>debug attivo</translation>
    </message>
    <message>
        <source>Parity.</source>
        <translation>Parità.</translation>
    </message>
    <message>
        <source>You won !</source>
        <translation>Hai vinto !</translation>
    </message>
    <message>
        <source>I won !</source>
        <translation>Ho vinto !</translation>
    </message>
    <message>
        <source>Press F2 for a new game.</source>
        <translation>Premi F2 per una nuova partita.</translation>
    </message>
</context>
</TS>
