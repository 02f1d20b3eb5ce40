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
    <name>TConfirmResetBox</name>
    <message>
        <source>Reset statistics</source>
        <translation>Réinitialiser les statistiques</translation>
    </message>
    <message>
        <source>Set every count of the statistics back to zero?</source>
        <translation>Remettre à zéro tous les compteurs des statistiques ?</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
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
        <translation>L&apos;&amp;humain commence</translation>
    </message>
    <message>
        <source>&amp;Computer begins</source>
        <translation>L&apos;&amp;ordinateur commence</translation>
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
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>&amp;Statistics ...</source>
        <translation>&amp;Statistiques ...</translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>&amp;Annuler le coup</translation>
    </message>
    <message>
        <source>&amp;Redo move</source>
        <translation>&amp;Rétablir le coup</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Deux joueurs</translation>
    </message>
    <message>
        <source>Show &amp;analysis</source>
        <translation>Afficher l&apos;a&amp;nalyse</translation>
    </message>
    <message>
        <source>Computer plays &amp;perfectly</source>
        <translation>L&apos;ordinateur joue &amp;parfaitement</translation>
    </message>
</context>
<context>
    <name>THelpBox</name>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You and the computer drop discs in turn into the seven columns; a disc falls to the lowest free cell. Whoever first lines up four discs, across, down or along a diagonal, wins. A full board is a draw (&quot;Parity.&quot;).</source>
        <translation>Vous et l&apos;ordinateur faites tomber à tour de rôle des pions dans les sept colonnes ; un pion tombe dans la case libre la plus basse. Le premier qui aligne quatre pions, à l&apos;horizontale, à la verticale ou en diagonale, gagne. Une grille pleine donne un match nul (« Match nul. »).</translation>
    </message>
    <message>
        <source>To drop a disc, click a column&apos;s button or press its digit, 1 to 7 (also with Alt). Left and Right move between the buttons; Down, Return or Space drop into the one with the focus.</source>
        <translation>Pour jouer un pion, cliquez sur le bouton d&apos;une colonne ou tapez son chiffre, de 1 à 7 (aussi avec Alt). Gauche et Droite passent d&apos;un bouton à l&apos;autre ; Bas, Entrée ou Espace jouent dans la colonne qui a le focus.</translation>
    </message>
    <message>
        <source>The Game menu: New game (F2) starts again. Mark last move puts a small square on the computer&apos;s newest disc; Draw victory line draws a line through a winning four; Big board (F5) doubles the board. Man: red and Man: yellow pick your colour, Man begins and Computer begins who moves first in the next game, and Quit ends the program.</source>
        <translation>Le menu Partie : Nouvelle partie (F2) recommence. Marquer le dernier coup pose un petit carré sur le dernier pion de l&apos;ordinateur ; Tracer la ligne gagnante trace une ligne sur les quatre pions gagnants ; Grande grille (F5) double la grille. Humain : rouge et Humain : jaune choisissent votre couleur, L&apos;humain commence et L&apos;ordinateur commence qui joue en premier à la partie suivante, et Quitter ferme le programme.</translation>
    </message>
    <message>
        <source>The levels, in the same menu: Easy looks 2 moves ahead, Middle (not so) 4, Hard (very!) 6.</source>
        <translation>Les niveaux, dans le même menu : Facile regarde 2 coups à l&apos;avance, Moyen (pas trop) 4, Difficile (très !) 6.</translation>
    </message>
    <message>
        <source>The Play menu: Undo move (Ctrl+Z) takes back your last move and the computer&apos;s answer, Redo move (Ctrl+Shift+Z) puts them back, Hint (Ctrl+H) shows the best column and how the game then ends. Show analysis tells, while you are to move, how every column ends with perfect play. Computer plays perfectly makes the computer play the best column there is, whatever the level: it never lets a won or drawn position slip and wins every game it begins, so only a player who begins and plays perfectly to the end can beat it. Two players lets two people play red and yellow on one screen. Statistics counts the games won, lost and drawn.</source>
        <translation>Le menu Jouer : Annuler le coup (Ctrl+Z) reprend votre dernier coup et la réponse de l&apos;ordinateur, Rétablir le coup (Ctrl+Maj+Z) les remet, Indice (Ctrl+H) indique la meilleure colonne et comment la partie finit alors. Afficher l&apos;analyse dit, quand c&apos;est à vous de jouer, comment finit chaque colonne avec un jeu parfait. L&apos;ordinateur joue parfaitement fait jouer à l&apos;ordinateur la meilleure colonne possible, quel que soit le niveau : il ne laisse jamais échapper une position gagnée ou nulle et gagne toute partie qu&apos;il commence ; seul un joueur qui commence et joue parfaitement jusqu&apos;au bout peut donc le battre. Deux joueurs fait jouer deux personnes, rouge et jaune, sur le même écran. Statistiques compte les parties gagnées, perdues et nulles.</translation>
    </message>
    <message>
        <source>The ? menu: How to play (F1) opens this window; About Vantel shows the program&apos;s name and version.</source>
        <translation>Le menu ? : Comment jouer (F1) ouvre cette fenêtre ; À propos de Vantel montre le nom et la version du programme.</translation>
    </message>
</context>
<context>
    <name>TStatisticsBox</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdues</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Nulles</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Middle (not so)</source>
        <translation>Moyen (pas trop)</translation>
    </message>
    <message>
        <source>Hard (very!)</source>
        <translation>Difficile (très !)</translation>
    </message>
    <message>
        <source>Perfect computer</source>
        <translation>Ordinateur parfait</translation>
    </message>
    <message>
        <source>Red won</source>
        <translation>Rouge gagne</translation>
    </message>
    <message>
        <source>Yellow won</source>
        <translation>Jaune gagne</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Deux joueurs</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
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
        <translation>J&apos;ai gagné !</translation>
    </message>
    <message>
        <source>Press F2 for a new game.</source>
        <translation>Appuyez sur F2 pour une nouvelle partie.</translation>
    </message>
    <message>
        <source>Settings file unusable; defaults in use.</source>
        <translation>Réglages inutilisables ; valeurs par défaut.</translation>
    </message>
    <message>
        <source>Damaged settings kept as %1.</source>
        <translation>Réglages abîmés gardés sous %1.</translation>
    </message>
    <message>
        <source>Settings read while another copy saved.</source>
        <translation>Lus pendant qu&apos;une autre copie enregistrait.</translation>
    </message>
    <message>
        <source>Too large (over 1 MiB): kept as %1.</source>
        <translation>Plus de 1 Mio : gardé sous %1.</translation>
    </message>
    <message>
        <source>The settings file would pass its size limit of 1 MiB.</source>
        <translation>Le fichier des réglages dépasserait sa limite de 1 Mio.</translation>
    </message>
    <message>
        <source>Hint: column %1</source>
        <translation>Indice : colonne %1</translation>
    </message>
    <message>
        <source>Red to move</source>
        <translation>Aux rouges de jouer</translation>
    </message>
    <message>
        <source>Yellow to move</source>
        <translation>Aux jaunes de jouer</translation>
    </message>
    <message>
        <source>Red won !</source>
        <translation>Rouge gagne !</translation>
    </message>
    <message>
        <source>Yellow won !</source>
        <translation>Jaune gagne !</translation>
    </message>
    <message>
        <source>(wins in 1 move)</source>
        <translation>(gagne en 1 coup)</translation>
    </message>
    <message>
        <source>(wins in %1 moves)</source>
        <translation>(gagne en %1 coups)</translation>
    </message>
    <message>
        <source>(loses in 1 move)</source>
        <translation>(perd en 1 coup)</translation>
    </message>
    <message>
        <source>(loses in %1 moves)</source>
        <translation>(perd en %1 coups)</translation>
    </message>
    <message>
        <source>(draws)</source>
        <translation>(partie nulle)</translation>
    </message>
    <message>
        <source>wins</source>
        <translation>gagne</translation>
    </message>
    <message>
        <source>win</source>
        <translation>gagnent</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>nulle</translation>
    </message>
    <message>
        <source>draw</source>
        <translation>nulles</translation>
    </message>
    <message>
        <source>loses</source>
        <translation>perd</translation>
    </message>
    <message>
        <source>lose</source>
        <translation>perdent</translation>
    </message>
    <message>
        <source>Analysing ...</source>
        <translation>Analyse en cours ...</translation>
    </message>
    <message>
        <source>Analysing ... %1 of %2 columns</source>
        <translation>Analyse en cours ... %1 colonnes sur %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>full</source>
        <translation>pleine</translation>
    </message>
    <message>
        <source>1 free cell</source>
        <translation>1 case libre</translation>
    </message>
    <message>
        <source>%1 free cells</source>
        <translation>%1 cases libres</translation>
    </message>
    <message>
        <source>Red plays column %1</source>
        <translation>Les rouges jouent la colonne %1</translation>
    </message>
    <message>
        <source>Yellow plays column %1</source>
        <translation>Les jaunes jouent la colonne %1</translation>
    </message>
    <message>
        <source>You play column %1</source>
        <translation>Vous jouez la colonne %1</translation>
    </message>
    <message>
        <source>Computer plays column %1</source>
        <translation>L&apos;ordinateur joue la colonne %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>%1, column %2, row %3</source>
        <translation>%1, colonne %2, rangée %3</translation>
    </message>
    <message>
        <source>%1, last disc</source>
        <translation>%1, dernier jeton</translation>
    </message>
    <message>
        <source>%1, computer&apos;s last disc</source>
        <translation>%1, dernier jeton de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>%1, winning four</source>
        <translation>%1, ligne gagnante</translation>
    </message>
    <message>
        <source>Red to move · %1</source>
        <translation>Rouges · %1</translation>
    </message>
    <message>
        <source>Yellow to move · %1</source>
        <translation>Jaunes · %1</translation>
    </message>
</context>
</TS>
