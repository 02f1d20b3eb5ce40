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
    <name>TConfirmResetBox</name>
    <message>
        <source>Reset statistics</source>
        <translation>Zerar as estatísticas</translation>
    </message>
    <message>
        <source>Set every count of the statistics back to zero?</source>
        <translation>Zerar todas as contagens das estatísticas?</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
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
    <message>
        <source>&amp;Play</source>
        <translation>Jo&amp;gar</translation>
    </message>
    <message>
        <source>&amp;Statistics ...</source>
        <translation>&amp;Estatísticas ...</translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation>&amp;Como jogar</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>&amp;Desfazer jogada</translation>
    </message>
    <message>
        <source>&amp;Redo move</source>
        <translation>&amp;Refazer jogada</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>D&amp;ica</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>Dois &amp;jogadores</translation>
    </message>
    <message>
        <source>Show &amp;analysis</source>
        <translation>&amp;Mostrar análise</translation>
    </message>
    <message>
        <source>Computer plays &amp;perfectly</source>
        <translation>O computador joga &amp;perfeitamente</translation>
    </message>
</context>
<context>
    <name>THelpBox</name>
    <message>
        <source>How to play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You and the computer drop discs in turn into the seven columns; a disc falls to the lowest free cell. Whoever first lines up four discs, across, down or along a diagonal, wins. A full board is a draw (&quot;Parity.&quot;).</source>
        <translation>Você e o computador soltam discos alternadamente nas sete colunas; um disco cai para a casa livre mais baixa. Vence quem primeiro alinhar quatro discos, na horizontal, na vertical ou na diagonal. Com o tabuleiro cheio, o jogo termina empatado (&quot;Empate.&quot;).</translation>
    </message>
    <message>
        <source>To drop a disc, click a column&apos;s button or press its digit, 1 to 7 (also with Alt). Left and Right move between the buttons; Down, Return or Space drop into the one with the focus.</source>
        <translation>Para soltar um disco, clique no botão de uma coluna ou aperte o seu algarismo, de 1 a 7 (também com Alt). Esquerda e Direita passam de um botão a outro; Baixo, Enter ou Espaço jogam na coluna que tem o foco.</translation>
    </message>
    <message>
        <source>The Game menu: New game (F2) starts again. Mark last move puts a small square on the computer&apos;s newest disc; Draw victory line draws a line through a winning four; Big board (F5) doubles the board. Man: red and Man: yellow pick your colour, Man begins and Computer begins who moves first in the next game, and Quit ends the program.</source>
        <translation>O menu Jogo: Novo jogo (F2) recomeça. Marcar a última jogada põe um pequeno quadrado no disco mais recente do computador; Traçar a linha da vitória traça uma linha pelos quatro discos vencedores; Tabuleiro grande (F5) dobra o tabuleiro. Humano: vermelho e Humano: amarelo escolhem a sua cor, O humano começa e O computador começa quem joga primeiro no próximo jogo, e Sair fecha o programa.</translation>
    </message>
    <message>
        <source>The levels, in the same menu: Easy looks 2 moves ahead, Middle (not so) 4, Hard (very!) 6.</source>
        <translation>Os níveis, no mesmo menu: Fácil olha 2 jogadas à frente, Médio (nem tanto) 4, Difícil (muito!) 6.</translation>
    </message>
    <message>
        <source>The Play menu: Undo move (Ctrl+Z) takes back your last move and the computer&apos;s answer, Redo move (Ctrl+Shift+Z) puts them back, Hint (Ctrl+H) shows the best column and how the game then ends. Show analysis tells, while you are to move, how every column ends with perfect play. Computer plays perfectly makes the computer play the best column there is, whatever the level: it never lets a won or drawn position slip and wins every game it begins, so only a player who begins and plays perfectly to the end can beat it. Two players lets two people play red and yellow on one screen. Statistics counts the games won, lost and drawn.</source>
        <translation>O menu Jogar: Desfazer jogada (Ctrl+Z) retira a sua última jogada e a resposta do computador, Refazer jogada (Ctrl+Shift+Z) volta a pô-las, Dica (Ctrl+H) mostra a melhor coluna e como o jogo termina então. Mostrar análise diz, quando é a sua vez, como termina cada coluna com um jogo perfeito. O computador joga perfeitamente faz o computador jogar a melhor coluna possível, seja qual for o nível: ele nunca deixa escapar uma posição ganha ou empatada e ganha todo jogo que começa, por isso só o vence quem começa e joga perfeitamente até o fim. Dois jogadores deixa duas pessoas jogarem, vermelho e amarelo, na mesma tela. Estatísticas conta os jogos ganhos, perdidos e empatados.</translation>
    </message>
    <message>
        <source>The ? menu: How to play (F1) opens this window; About Vantel shows the program&apos;s name and version.</source>
        <translation>O menu ?: Como jogar (F1) abre esta janela; Sobre o Vantel mostra o nome e a versão do programa.</translation>
    </message>
</context>
<context>
    <name>TStatisticsBox</name>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganhos</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdidos</translation>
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
        <translation>Médio (nem tanto)</translation>
    </message>
    <message>
        <source>Hard (very!)</source>
        <translation>Difícil (muito!)</translation>
    </message>
    <message>
        <source>Perfect computer</source>
        <translation>Computador perfeito</translation>
    </message>
    <message>
        <source>Red won</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Yellow won</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Dois jogadores</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zerar</translation>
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
    <message>
        <source>Settings file unusable; defaults in use.</source>
        <translation>Definições inutilizáveis; valores predefinidos.</translation>
    </message>
    <message>
        <source>Damaged settings kept as %1.</source>
        <translation>Definições danificadas em %1.</translation>
    </message>
    <message>
        <source>Settings read while another copy saved.</source>
        <translation>Lidas enquanto outra cópia gravava.</translation>
    </message>
    <message>
        <source>Too large (over 1 MiB): kept as %1.</source>
        <translation>Mais de 1 MiB: guardado em %1.</translation>
    </message>
    <message>
        <source>The settings file would pass its size limit of 1 MiB.</source>
        <translation>O ficheiro de definições passaria o limite de 1 MiB.</translation>
    </message>
    <message>
        <source>Hint: column %1</source>
        <translation>Dica: coluna %1</translation>
    </message>
    <message>
        <source>Red to move</source>
        <translation>Vez do vermelho</translation>
    </message>
    <message>
        <source>Yellow to move</source>
        <translation>Vez do amarelo</translation>
    </message>
    <message>
        <source>Red won !</source>
        <translation>O vermelho venceu!</translation>
    </message>
    <message>
        <source>Yellow won !</source>
        <translation>O amarelo venceu!</translation>
    </message>
    <message>
        <source>(wins in 1 move)</source>
        <translation>(ganha em 1 jogada)</translation>
    </message>
    <message>
        <source>(wins in %1 moves)</source>
        <translation>(ganha em %1 jogadas)</translation>
    </message>
    <message>
        <source>(loses in 1 move)</source>
        <translation>(perde em 1 jogada)</translation>
    </message>
    <message>
        <source>(loses in %1 moves)</source>
        <translation>(perde em %1 jogadas)</translation>
    </message>
    <message>
        <source>(draws)</source>
        <translation>(empata)</translation>
    </message>
    <message>
        <source>wins</source>
        <translation>ganha</translation>
    </message>
    <message>
        <source>win</source>
        <translation>ganha</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>empata</translation>
    </message>
    <message>
        <source>draw</source>
        <translation>empata</translation>
    </message>
    <message>
        <source>loses</source>
        <translation>perde</translation>
    </message>
    <message>
        <source>lose</source>
        <translation>perde</translation>
    </message>
    <message>
        <source>Analysing ...</source>
        <translation>Analisando ...</translation>
    </message>
    <message>
        <source>Analysing ... %1 of %2 columns</source>
        <translation>Analisando ... %1 de %2 colunas</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelha</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarela</translation>
    </message>
    <message>
        <source>full</source>
        <translation>cheia</translation>
    </message>
    <message>
        <source>1 free cell</source>
        <translation>1 casa livre</translation>
    </message>
    <message>
        <source>%1 free cells</source>
        <translation>%1 casas livres</translation>
    </message>
    <message>
        <source>Red plays column %1</source>
        <translation>O vermelho joga na coluna %1</translation>
    </message>
    <message>
        <source>Yellow plays column %1</source>
        <translation>O amarelo joga na coluna %1</translation>
    </message>
    <message>
        <source>You play column %1</source>
        <translation>Você joga na coluna %1</translation>
    </message>
    <message>
        <source>Computer plays column %1</source>
        <translation>O computador joga na coluna %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coluna %1</translation>
    </message>
    <message>
        <source>%1, column %2, row %3</source>
        <translation>%1, coluna %2, linha %3</translation>
    </message>
    <message>
        <source>%1, last disc</source>
        <translation>%1, última peça</translation>
    </message>
    <message>
        <source>%1, computer&apos;s last disc</source>
        <translation>%1, última peça do computador</translation>
    </message>
    <message>
        <source>%1, winning four</source>
        <translation>%1, linha da vitória</translation>
    </message>
    <message>
        <source>Red to move · %1</source>
        <translation>Vermelho · %1</translation>
    </message>
    <message>
        <source>Yellow to move · %1</source>
        <translation>Amarelo · %1</translation>
    </message>
</context>
</TS>
