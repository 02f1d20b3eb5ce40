#include "window/PlayCommands.h"

#include "toolkit/core/Translated.h"
#include "window/GameState.h"
#include "window/Hint.h"
#include "window/Painter.h"
#include "window/PerfectPlay.h"
#include "window/PositionAnalysis.h"
#include "window/TForm1.h"
#include "window/Turns.h"
#include "window/TwoPlayers.h"

namespace Unit1 {
namespace {

// Against the computer a turn goes back to the man's newest disc; its own opening disc stays.
// Two players take back one disc at a time.
bool hasTurnToTakeBack() {
    return GameOptions.twoPlayers ? !History.moves().empty() : History.hasDiscOf(manCell);
}

Cell sideTakenBackTo() {
    return GameOptions.twoPlayers ? History.moves().back().side : manCell;
}

void setBoardCells(const std::vector<Move>& discs, bool filled) {
    for (const Move& disc : discs) {
        Board[cellIndex(disc.row, disc.column)] = filled ? disc.side : emptyCell;
    }
}

// The newest disc that carries the mark: any side's with two players, else the computer's.
void findNewestMarkedDisc() {
    GameState.lastMoveRow = noRow;
    GameState.lastMoveColumn = noColumn;
    const auto& moves = History.moves();
    for (auto disc = moves.rbegin(); disc != moves.rend(); ++disc) {
        if (GameOptions.twoPlayers || disc->side == computerCell) {
            GameState.lastMoveRow = disc->row;
            GameState.lastMoveColumn = disc->column;
            return;
        }
    }
}

// The board drawn afresh without blinking, then the mark and the line of a won end. Every
// control is already set for the position, so whatever the repaint's pump runs meets one
// consistent game; when it changed the game, it has drawn that game itself.
void repaintPosition(WinDirection direction) {
    const std::uint32_t changes = History.changes();
    drawBoard();
    if (History.changes() != changes) {
        return;
    }
    markNewestDisc();
    if (direction != 0 && GameOptions.showVictoryLine) {
        const Move& winning = History.moves().back();
        drawVictoryLine(winning.row, winning.column, direction);
    }
}

// The game goes on after Undo or Redo: the caption goes, the buttons come back with the focus
// on `focusColumn`, the status text is cleared (with two players, it names the side to move).
void showGameGoingOn(std::int32_t focusColumn) {
    Form1->Label1->Hide();
    Form1->Panel1->Show();
    Form1->StatusBar1->SetSimpleText(restingStatusText());
    enablePositionCommands(false);
    setColumnButtonsState(true, focusColumn);
    repaintPosition(0);
}

} // namespace

void disablePositionCommands() {
    forgetAnalysis();
    Form1->Annulla1->SetEnabled(false);
    Form1->Ripeti1->SetEnabled(false);
    Form1->Suggerimento1->SetEnabled(false);
}

void enablePositionCommands(bool gameOver) {
    Form1->Annulla1->SetEnabled(hasTurnToTakeBack());
    Form1->Ripeti1->SetEnabled(History.canPutBack());
    Form1->Suggerimento1->SetEnabled(!gameOver);
    forgetOtherPositions();
    showAnalysis();
    analyseAhead();
    thinkAheadOfTheMan(Form1->solverWorker());
}

void TForm1::Annulla1Click(TObject*) {
    if (!hasTurnToTakeBack()) {
        return;
    }
    if (const std::optional<CountedGame> end = History.takeCountedEnd()) {
        withdrawGame(*end);
    }
    const std::vector<Move> taken = History.takeBackTo(sideTakenBackTo());
    setBoardCells(taken, false);
    findNewestMarkedDisc();
    showGameGoingOn(taken.back().column);
}

void TForm1::Ripeti1Click(TObject*) {
    const std::vector<Move> put = History.putBack();
    if (put.empty()) {
        return;
    }
    setBoardCells(put, true);
    findNewestMarkedDisc();
    const std::optional<GameEnd> end = endAfter(put.back());
    if (!end) {
        showGameGoingOn(put.front().column);
        return;
    }
    concludeGame(*end);
    setColumnButtonsState(false, 0);
    repaintPosition(end->direction);
}

void TForm1::Suggerimento1Click(TObject*) {
    showHint();
}

void TForm1::Mostraanalisi1Click(TObject*) {
    applyShowAnalysis(!GameOptions.showAnalysis);
    if (GameOptions.showAnalysis) {
        showAnalysis();
    } else {
        hideAnalysis();
    }
}

void TForm1::Computerperfetto1Click(TObject*) {
    applyComputerPerfect(!GameOptions.computerPerfect);
    if (!GameOptions.computerPerfect || Suggerimento1->Enabled()) {
        thinkAheadOfTheMan(solverWorker());
    }
}

} // namespace Unit1
