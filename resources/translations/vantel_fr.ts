<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TAboutBox</name>
    <message>
        <source>By the Vantel Team</source>
        <translation>Par la Vantel Team</translation>
    </message>
    <message>
        <source>Free to play, copy and share. Distributed as is, without warranty of any kind.</source>
        <translation>Libre à vous de jouer, de copier et de partager. Distribué tel quel, sans aucune garantie.</translation>
    </message>
    <message>
        <source>For everyone who plays fair.</source>
        <translation>Pour tous ceux qui jouent franc jeu.</translation>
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
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>Mark last move</source>
        <translation>Marquer le dernier coup</translation>
    </message>
    <message>
        <source>Draw victory line</source>
        <translation>Tracer la ligne gagnante</translation>
    </message>
    <message>
        <source>&amp;Big board</source>
        <translation>&amp;Grande grille</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Middle (not so)</source>
        <translation>&amp;Moyen (pas trop)</translation>
    </message>
    <message>
        <source>&amp;Hard (very!)</source>
        <translation>&amp;Difficile (très !)</translation>
    </message>
    <message>
        <source>Man: &amp;red</source>
        <translation>Humain : &amp;rouge</translation>
    </message>
    <message>
        <source>Man: &amp;yellow</source>
        <translation>Humain : &amp;jaune</translation>
    </message>
    <message>
        <source>M&amp;an begins</source>
        <translation>L'&amp;humain commence</translation>
    </message>
    <message>
        <source>&amp;Computer begins</source>
        <translation>L'&amp;ordinateur commence</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>debug</translation>
    </message>
    <message>
        <source>&amp;About Vantel ...</source>
        <translation>À &amp;propos de Vantel ...</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>debug on</source>
        <translation>débogage activé</translation>
    </message>
    <message>
        <source>Parity.</source>
        <translation>Match nul.</translation>
    </message>
    <message>
        <source>You won !</source>
        <translation>Vous avez gagné !</translation>
    </message>
    <message>
        <source>I won !</source>
        <translation>J'ai gagné !</translation>
    </message>
    <message>
        <source>Press F2 for a new game.</source>
        <translation>Appuyez sur F2 pour une nouvelle partie.</translation>
    </message>
</context>
</TS>
