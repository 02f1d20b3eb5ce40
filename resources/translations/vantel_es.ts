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
    <name>TConfirmResetBox</name>
    <message>
        <source>Reset statistics</source>
        <translation>Reiniciar las estadísticas</translation>
    </message>
    <message>
        <source>Set every count of the statistics back to zero?</source>
        <translation>¿Poner a cero todos los recuentos de las estadísticas?</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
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
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>&amp;Statistics ...</source>
        <translation>&amp;Estadísticas ...</translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation>&amp;Cómo se juega</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>&amp;Deshacer jugada</translation>
    </message>
    <message>
        <source>&amp;Redo move</source>
        <translation>&amp;Rehacer jugada</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>Dos &amp;jugadores</translation>
    </message>
    <message>
        <source>Show &amp;analysis</source>
        <translation>&amp;Mostrar análisis</translation>
    </message>
    <message>
        <source>Computer plays &amp;perfectly</source>
        <translation>El ordenador juega perfec&amp;to</translation>
    </message>
</context>
<context>
    <name>THelpBox</name>
    <message>
        <source>How to play</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>You and the computer drop discs in turn into the seven columns; a disc falls to the lowest free cell. Whoever first lines up four discs, across, down or along a diagonal, wins. A full board is a draw (&quot;Parity.&quot;).</source>
        <translation>Tú y el ordenador dejáis caer fichas por turnos en las siete columnas; una ficha cae a la casilla libre más baja. Gana quien primero alinea cuatro fichas, en horizontal, en vertical o en diagonal. Con el tablero lleno la partida acaba en empate («Empate.»).</translation>
    </message>
    <message>
        <source>To drop a disc, click a column&apos;s button or press its digit, 1 to 7 (also with Alt). Left and Right move between the buttons; Down, Return or Space drop into the one with the focus.</source>
        <translation>Para dejar caer una ficha, haz clic en el botón de una columna o pulsa su cifra, del 1 al 7 (también con Alt). Izquierda y Derecha pasan de un botón a otro; Abajo, Intro o Espacio juegan en la columna que tiene el foco.</translation>
    </message>
    <message>
        <source>The Game menu: New game (F2) starts again. Mark last move puts a small square on the computer&apos;s newest disc; Draw victory line draws a line through a winning four; Big board (F5) doubles the board. Man: red and Man: yellow pick your colour, Man begins and Computer begins who moves first in the next game, and Quit ends the program.</source>
        <translation>El menú Partida: Nueva partida (F2) vuelve a empezar. Marcar la última jugada pone un cuadradito en la última ficha del ordenador; Trazar la línea ganadora traza una línea por las cuatro fichas ganadoras; Tablero grande (F5) duplica el tablero. Humano: rojo y Humano: amarillo eligen tu color, Empieza el humano y Empieza el ordenador quién mueve primero en la partida siguiente, y Salir cierra el programa.</translation>
    </message>
    <message>
        <source>The levels, in the same menu: Easy looks 2 moves ahead, Middle (not so) 4, Hard (very!) 6.</source>
        <translation>Los niveles, en el mismo menú: Fácil mira 2 jugadas por delante, Medio (no tanto) 4, Difícil (¡mucho!) 6.</translation>
    </message>
    <message>
        <source>The Play menu: Undo move (Ctrl+Z) takes back your last move and the computer&apos;s answer, Redo move (Ctrl+Shift+Z) puts them back, Hint (Ctrl+H) shows the best column and how the game then ends. Show analysis tells, while you are to move, how every column ends with perfect play. Computer plays perfectly makes the computer play the best column there is, whatever the level: it never lets a won or drawn position slip and wins every game it begins, so only a player who begins and plays perfectly to the end can beat it. Two players lets two people play red and yellow on one screen. Statistics counts the games won, lost and drawn.</source>
        <translation>El menú Jugar: Deshacer jugada (Control+Z) retira tu última jugada y la respuesta del ordenador, Rehacer jugada (Control+Mayúsculas+Z) las vuelve a poner, Pista (Control+H) indica la mejor columna y cómo acaba entonces la partida. Mostrar análisis dice, cuando te toca, cómo acaba cada columna con un juego perfecto. El ordenador juega perfecto hace que el ordenador juegue la mejor columna posible, sea cual sea el nivel: nunca deja escapar una posición ganada o empatada y gana toda partida que empieza, así que solo le gana quien empieza y juega perfecto hasta el final. Dos jugadores deja jugar a dos personas, rojo y amarillo, en la misma pantalla. Estadísticas cuenta las partidas ganadas, perdidas y empatadas.</translation>
    </message>
    <message>
        <source>The ? menu: How to play (F1) opens this window; About Vantel shows the program&apos;s name and version.</source>
        <translation>El menú ?: Cómo se juega (F1) abre esta ventana; Acerca de Vantel muestra el nombre y la versión del programa.</translation>
    </message>
</context>
<context>
    <name>TStatisticsBox</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdidas</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Empates</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Middle (not so)</source>
        <translation>Medio (no tanto)</translation>
    </message>
    <message>
        <source>Hard (very!)</source>
        <translation>Difícil (¡mucho!)</translation>
    </message>
    <message>
        <source>Perfect computer</source>
        <translation>Ordenador perfecto</translation>
    </message>
    <message>
        <source>Red won</source>
        <translation>Gana rojo</translation>
    </message>
    <message>
        <source>Yellow won</source>
        <translation>Gana amarillo</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Dos jugadores</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reiniciar</translation>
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
    <message>
        <source>Settings file unusable; defaults in use.</source>
        <translation>Ajustes no válidos; valores predeterminados.</translation>
    </message>
    <message>
        <source>Damaged settings kept as %1.</source>
        <translation>Ajustes dañados guardados en %1.</translation>
    </message>
    <message>
        <source>Settings read while another copy saved.</source>
        <translation>Leídos mientras otra copia guardaba.</translation>
    </message>
    <message>
        <source>Too large (over 1 MiB): kept as %1.</source>
        <translation>Más de 1 MiB: guardado en %1.</translation>
    </message>
    <message>
        <source>The settings file would pass its size limit of 1 MiB.</source>
        <translation>El archivo de ajustes pasaría su límite de 1 MiB.</translation>
    </message>
    <message>
        <source>Hint: column %1</source>
        <translation>Pista: columna %1</translation>
    </message>
    <message>
        <source>Red to move</source>
        <translation>Turno del rojo</translation>
    </message>
    <message>
        <source>Yellow to move</source>
        <translation>Turno del amarillo</translation>
    </message>
    <message>
        <source>Red won !</source>
        <translation>¡Gana el rojo!</translation>
    </message>
    <message>
        <source>Yellow won !</source>
        <translation>¡Gana el amarillo!</translation>
    </message>
    <message>
        <source>(wins in 1 move)</source>
        <translation>(gana en 1 jugada)</translation>
    </message>
    <message>
        <source>(wins in %1 moves)</source>
        <translation>(gana en %1 jugadas)</translation>
    </message>
    <message>
        <source>(loses in 1 move)</source>
        <translation>(pierde en 1 jugada)</translation>
    </message>
    <message>
        <source>(loses in %1 moves)</source>
        <translation>(pierde en %1 jugadas)</translation>
    </message>
    <message>
        <source>(draws)</source>
        <translation>(empata)</translation>
    </message>
    <message>
        <source>wins</source>
        <translation>gana</translation>
    </message>
    <message>
        <source>win</source>
        <translation>ganan</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>empata</translation>
    </message>
    <message>
        <source>draw</source>
        <translation>empatan</translation>
    </message>
    <message>
        <source>loses</source>
        <translation>pierde</translation>
    </message>
    <message>
        <source>lose</source>
        <translation>pierden</translation>
    </message>
    <message>
        <source>Analysing ...</source>
        <translation>Analizando ...</translation>
    </message>
    <message>
        <source>Analysing ... %1 of %2 columns</source>
        <translation>Analizando ... %1 de %2 columnas</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>red</source>
        <translation>roja</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarilla</translation>
    </message>
    <message>
        <source>full</source>
        <translation>llena</translation>
    </message>
    <message>
        <source>1 free cell</source>
        <translation>1 casilla libre</translation>
    </message>
    <message>
        <source>%1 free cells</source>
        <translation>%1 casillas libres</translation>
    </message>
    <message>
        <source>Red plays column %1</source>
        <translation>El rojo juega en la columna %1</translation>
    </message>
    <message>
        <source>Yellow plays column %1</source>
        <translation>El amarillo juega en la columna %1</translation>
    </message>
    <message>
        <source>You play column %1</source>
        <translation>Juegas en la columna %1</translation>
    </message>
    <message>
        <source>Computer plays column %1</source>
        <translation>El ordenador juega en la columna %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>%1, column %2, row %3</source>
        <translation>%1, columna %2, fila %3</translation>
    </message>
    <message>
        <source>%1, last disc</source>
        <translation>%1, última ficha</translation>
    </message>
    <message>
        <source>%1, computer&apos;s last disc</source>
        <translation>%1, última ficha del ordenador</translation>
    </message>
    <message>
        <source>%1, winning four</source>
        <translation>%1, línea ganadora</translation>
    </message>
    <message>
        <source>Red to move · %1</source>
        <translation>Rojo · %1</translation>
    </message>
    <message>
        <source>Yellow to move · %1</source>
        <translation>Amarillo · %1</translation>
    </message>
</context>
</TS>
