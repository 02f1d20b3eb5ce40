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
        <translation>Puoi giocarci, copiarlo e condividerlo liberamente. Distribuito così com&apos;è, senza garanzie di alcun tipo.</translation>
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
    <name>TConfirmResetBox</name>
    <message>
        <source>Reset statistics</source>
        <translation>Azzera le statistiche</translation>
    </message>
    <message>
        <source>Set every count of the statistics back to zero?</source>
        <translation>Riportare a zero tutti i conteggi delle statistiche?</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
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
        <translation>Evidenzia l&apos;ultima mossa</translation>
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
        <translation>Inizia l&apos;&amp;uomo</translation>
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
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Gioca</translation>
    </message>
    <message>
        <source>&amp;Statistics ...</source>
        <translation>&amp;Statistiche ...</translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation>&amp;Come si gioca</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>&amp;Annulla mossa</translation>
    </message>
    <message>
        <source>&amp;Redo move</source>
        <translation>&amp;Ripeti mossa</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Su&amp;ggerimento</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Due giocatori</translation>
    </message>
    <message>
        <source>Show &amp;analysis</source>
        <translation>&amp;Mostra analisi</translation>
    </message>
    <message>
        <source>Computer plays &amp;perfectly</source>
        <translation>Computer &amp;perfetto</translation>
    </message>
</context>
<context>
    <name>THelpBox</name>
    <message>
        <source>How to play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You and the computer drop discs in turn into the seven columns; a disc falls to the lowest free cell. Whoever first lines up four discs, across, down or along a diagonal, wins. A full board is a draw (&quot;Parity.&quot;).</source>
        <translation>Tu e il computer lasciate cadere a turno i dischi nelle sette colonne; un disco scende nella cella libera più in basso. Vince chi per primo allinea quattro dischi, in orizzontale, in verticale o in diagonale. Con la griglia piena la partita è pari (&quot;Parità.&quot;).</translation>
    </message>
    <message>
        <source>To drop a disc, click a column&apos;s button or press its digit, 1 to 7 (also with Alt). Left and Right move between the buttons; Down, Return or Space drop into the one with the focus.</source>
        <translation>Per lasciar cadere un disco, fai clic sul pulsante di una colonna o premi la sua cifra, da 1 a 7 (anche con Alt). Sinistra e Destra passano da un pulsante all&apos;altro; Giù, Invio o Spazio fanno cadere il disco in quello che ha il fuoco.</translation>
    </message>
    <message>
        <source>The Game menu: New game (F2) starts again. Mark last move puts a small square on the computer&apos;s newest disc; Draw victory line draws a line through a winning four; Big board (F5) doubles the board. Man: red and Man: yellow pick your colour, Man begins and Computer begins who moves first in the next game, and Quit ends the program.</source>
        <translation>Il menu Partita: Nuova partita (F2) ricomincia. Evidenzia l&apos;ultima mossa mette un quadratino sull&apos;ultimo disco del computer; Traccia la linea vincente traccia una linea sui quattro dischi vincenti; Griglia grande (F5) raddoppia la griglia. Uomo: rosso e Uomo: giallo scelgono il tuo colore, Inizia l&apos;uomo e Inizia il computer chi muove per primo nella partita seguente, ed Esci chiude il programma.</translation>
    </message>
    <message>
        <source>The levels, in the same menu: Easy looks 2 moves ahead, Middle (not so) 4, Hard (very!) 6.</source>
        <translation>I livelli, nello stesso menu: Facile guarda 2 mosse avanti, Medio (mica tanto) 4, Difficile (molto!) 6.</translation>
    </message>
    <message>
        <source>The Play menu: Undo move (Ctrl+Z) takes back your last move and the computer&apos;s answer, Redo move (Ctrl+Shift+Z) puts them back, Hint (Ctrl+H) shows the best column and how the game then ends. Show analysis tells, while you are to move, how every column ends with perfect play. Computer plays perfectly makes the computer play the best column there is, whatever the level: it never lets a won or drawn position slip and wins every game it begins, so only a player who begins and plays perfectly to the end can beat it. Two players lets two people play red and yellow on one screen. Statistics counts the games won, lost and drawn.</source>
        <translation>Il menu Gioca: Annulla mossa (Ctrl+Z) ritira la tua ultima mossa e la risposta del computer, Ripeti mossa (Ctrl+Shift+Z) le rimette, Suggerimento (Ctrl+H) indica la colonna migliore e come finisce poi la partita. Mostra analisi dice, quando tocca a te, come finisce ogni colonna con il gioco perfetto. Computer perfetto fa giocare al computer la colonna migliore che ci sia, a qualunque livello: non si lascia sfuggire una posizione vinta o patta e vince ogni partita che inizia, così lo batte solo chi inizia e gioca perfettamente fino alla fine. Due giocatori fa giocare due persone, rosso e giallo, sullo stesso schermo. Statistiche conta le partite vinte, perse e patte.</translation>
    </message>
    <message>
        <source>The ? menu: How to play (F1) opens this window; About Vantel shows the program&apos;s name and version.</source>
        <translation>Il menu ?: Come si gioca (F1) apre questa finestra; Informazioni su Vantel mostra il nome e la versione del programma.</translation>
    </message>
</context>
<context>
    <name>TStatisticsBox</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vinte</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perse</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Patte</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Middle (not so)</source>
        <translation>Medio (mica tanto)</translation>
    </message>
    <message>
        <source>Hard (very!)</source>
        <translation>Difficile (molto!)</translation>
    </message>
    <message>
        <source>Perfect computer</source>
        <translation>Computer perfetto</translation>
    </message>
    <message>
        <source>Red won</source>
        <translation>Vince rosso</translation>
    </message>
    <message>
        <source>Yellow won</source>
        <translation>Vince giallo</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Due giocatori</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Azzera</translation>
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
    <message>
        <source>Settings file unusable; defaults in use.</source>
        <translation>Impostazioni illeggibili: valori predefiniti.</translation>
    </message>
    <message>
        <source>Damaged settings kept as %1.</source>
        <translation>Impostazioni guaste salvate in %1.</translation>
    </message>
    <message>
        <source>Settings read while another copy saved.</source>
        <translation>Letti mentre un&apos;altra copia salvava.</translation>
    </message>
    <message>
        <source>Too large (over 1 MiB): kept as %1.</source>
        <translation>Oltre 1 MiB: salvato in %1.</translation>
    </message>
    <message>
        <source>The settings file would pass its size limit of 1 MiB.</source>
        <translation>Il file delle impostazioni supererebbe il limite di 1 MiB.</translation>
    </message>
    <message>
        <source>Hint: column %1</source>
        <translation>Suggerimento: col. %1</translation>
    </message>
    <message>
        <source>Red to move</source>
        <translation>Muove il rosso</translation>
    </message>
    <message>
        <source>Yellow to move</source>
        <translation>Muove il giallo</translation>
    </message>
    <message>
        <source>Red won !</source>
        <translation>Vince il rosso !</translation>
    </message>
    <message>
        <source>Yellow won !</source>
        <translation>Vince il giallo !</translation>
    </message>
    <message>
        <source>(wins in 1 move)</source>
        <translation>(vince in 1 mossa)</translation>
    </message>
    <message>
        <source>(wins in %1 moves)</source>
        <translation>(vince in %1 mosse)</translation>
    </message>
    <message>
        <source>(loses in 1 move)</source>
        <translation>(perde in 1 mossa)</translation>
    </message>
    <message>
        <source>(loses in %1 moves)</source>
        <translation>(perde in %1 mosse)</translation>
    </message>
    <message>
        <source>(draws)</source>
        <translation>(pareggia)</translation>
    </message>
    <message>
        <source>wins</source>
        <translation>vince</translation>
    </message>
    <message>
        <source>win</source>
        <translation>vincono</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>pari</translation>
    </message>
    <message>
        <source>draw</source>
        <translation>pari</translation>
    </message>
    <message>
        <source>loses</source>
        <translation>perde</translation>
    </message>
    <message>
        <source>lose</source>
        <translation>perdono</translation>
    </message>
    <message>
        <source>Analysing ...</source>
        <translation>Analisi in corso ...</translation>
    </message>
    <message>
        <source>Analysing ... %1 of %2 columns</source>
        <translation>Analisi in corso ... %1 di %2 colonne</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rossa</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gialla</translation>
    </message>
    <message>
        <source>full</source>
        <translation>piena</translation>
    </message>
    <message>
        <source>1 free cell</source>
        <translation>1 casella libera</translation>
    </message>
    <message>
        <source>%1 free cells</source>
        <translation>%1 caselle libere</translation>
    </message>
    <message>
        <source>Red plays column %1</source>
        <translation>Il rosso gioca nella colonna %1</translation>
    </message>
    <message>
        <source>Yellow plays column %1</source>
        <translation>Il giallo gioca nella colonna %1</translation>
    </message>
    <message>
        <source>You play column %1</source>
        <translation>Giochi nella colonna %1</translation>
    </message>
    <message>
        <source>Computer plays column %1</source>
        <translation>Il computer gioca nella colonna %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>%1, column %2, row %3</source>
        <translation>%1, colonna %2, riga %3</translation>
    </message>
    <message>
        <source>%1, last disc</source>
        <translation>%1, ultima pedina</translation>
    </message>
    <message>
        <source>%1, computer&apos;s last disc</source>
        <translation>%1, ultima pedina del computer</translation>
    </message>
    <message>
        <source>%1, winning four</source>
        <translation>%1, linea vincente</translation>
    </message>
    <message>
        <source>Red to move · %1</source>
        <translation>Rosso · %1</translation>
    </message>
    <message>
        <source>Yellow to move · %1</source>
        <translation>Giallo · %1</translation>
    </message>
</context>
</TS>
