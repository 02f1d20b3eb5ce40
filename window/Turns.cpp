#include "window/Turns.h"

#include "toolkit/TApplication.h"
#include "toolkit/TScreen.h"
#include "toolkit/Translated.h"
#include "window/GameState.h"
#include "window/ManColour.h"
#include "window/Painter.h"
#include "window/TForm1.h"

namespace Unit1 {
namespace {

constexpr std::int32_t kManBlinks = 5;
constexpr std::int32_t kComputerBlinks = 10;

// Tells whether a new game has replaced the one that was current when the guard was made:
// each message pump may run one nested, and the interrupted turn must then stop at once.
class GameWatch {
public:
    GameWatch() : game_(GameState.gameNumber) {}
    bool overtaken() const { return GameState.gameNumber != game_; }

private:
    std::uint32_t game_;
};

// Marks the repaint of a new game in progress for as long as it lives: the column buttons are
// still enabled at its pump, but a turn started there would play on a game not yet set up.
class RepaintScope {
public:
    RepaintScope() { ++GameState.newGameRepaints; }
    ~RepaintScope() { --GameState.newGameRepaints; }
    RepaintScope(const RepaintScope&) = delete;
    RepaintScope& operator=(const RepaintScope&) = delete;
};

void setGuardedItemsEnabled(bool enabled) {
    Form1->Nuovapartita1->SetEnabled(enabled);
    Form1->Uomorosso1->SetEnabled(enabled);
    Form1->Uomogiallo1->SetEnabled(enabled);
}

bool isWinningDisc(std::int32_t row, std::int32_t column, Cell player) {
    WinDirection direction = 0;
    if (!isWinningMove(Board, row, column, player, &direction)) {
        return false;
    }
    if (GameOptions.showVictoryLine) {
        drawVictoryLine(row, column, direction);
    }
    return true;
}

// Ends the game when the disc just drawn wins it or fills the board; true when it did.
bool endsGame(std::int32_t row, std::int32_t column, Cell player, const std::string& winMessage) {
    if (isWinningDisc(row, column, player)) {
        endGame(winMessage);
        return true;
    }
    if (boardFull(Board)) {
        endGame(Translated("Parity."));
        return true;
    }
    return false;
}

// The man's part of a turn; true when the computer is to answer.
bool playManColumn(std::int32_t column, const GameWatch& watch) {
    const std::int32_t row = landingRow(Board, column);
    if (row == noRow) {
        return false;
    }
    setColumnButtonsEnabled(false);
    if (watch.overtaken()) {
        return false;
    }
    Board[cellIndex(row, column)] = manCell;
    blinkDisc(row, column, kManBlinks);
    if (watch.overtaken()) {
        return false;
    }
    drawDisc(row, column, true, false);
    return !endsGame(row, column, manCell, Translated("You won !"));
}

// The computer's search, with the controls showing the wait; noColumn when it was overtaken.
std::int32_t searchComputerColumn(const GameWatch& watch) {
    setColumnButtonsEnabled(false);
    if (watch.overtaken()) {
        return noColumn;
    }
    Screen->SetCursor(crHourGlass);
    setGuardedItemsEnabled(false);
    Application->ProcessMessages();
    const std::int32_t column =
        chooseColumn(Board, computerCell, GameOptions.searchDepth, &ScoreVector);
    Screen->SetCursor(crDefault);
    if (GameOptions.debugMode) {
        Form1->StatusBar1->SetSimpleText(debugReadout(ScoreVector));
    }
    return column;
}

void playComputerColumn(const GameWatch& watch) {
    const std::int32_t column = searchComputerColumn(watch);
    if (column == noColumn) {
        return;
    }
    const std::int32_t row = landingRow(Board, column);
    if (row == noRow) {
        return;
    }
    Board[cellIndex(row, column)] = computerCell;
    blinkDisc(row, column, kComputerBlinks);
    if (watch.overtaken()) {
        return;
    }
    if (GameState.lastMoveRow != noRow && GameState.lastMoveColumn != noColumn) {
        drawDisc(GameState.lastMoveRow, GameState.lastMoveColumn, true, false);
    }
    drawDisc(row, column, true, GameOptions.markLastMove);
    GameState.lastMoveRow = row;
    GameState.lastMoveColumn = column;
    if (endsGame(row, column, computerCell, Translated("I won !"))) {
        return;
    }
    setGuardedItemsEnabled(true);
    setColumnButtonsEnabled(true);
}

void changeColours(TColor man) {
    if (GameOptions.manColor == man) {
        return;
    }
    applyManColour(man);
    Form1->nuovoGioco(Form1);
}

} // namespace

void playColumn(std::int32_t column) {
    const bool manMoves = column >= 0;
    if (manMoves && GameState.newGameRepaints > 0) {
        return;
    }
    const GameWatch watch;
    if (manMoves && !playManColumn(column, watch)) {
        return;
    }
    playComputerColumn(watch);
}

void endGame(const std::string& message) {
    setGuardedItemsEnabled(true);
    Form1->Panel1->Hide();
    Form1->Label1->SetCaption(message);
    Form1->Label1->Show();
    if (!GameOptions.debugMode) {
        Form1->StatusBar1->SetSimpleText(Translated("Press F2 for a new game."));
    }
}

void setColumnButtonsEnabled(bool enabled) {
    for (TBitBtn* button : Form1->columnButtons()) {
        button->SetEnabled(enabled);
    }
    Application->ProcessMessages();
}

std::string debugReadout(const ::ScoreVector& scores) {
    std::string text = std::to_string(scores[0]);
    for (std::int32_t column = 1; column < boardColumns; ++column) {
        text += '/';
        text += std::to_string(scores[column]);
    }
    return text;
}

void TForm1::nuovoGioco(TObject*) {
    ++GameState.gameNumber;
    const GameWatch watch;
    Label1->Hide();
    StatusBar1->SetSimpleText("");
    clearBoard(Board);
    {
        const RepaintScope repaint;
        drawBoard();
    }
    if (watch.overtaken()) {
        return;
    }
    GameState.lastMoveColumn = noColumn;
    GameState.lastMoveRow = noRow;
    Panel1->Show();
    if (GameOptions.computerBegins) {
        setColumnButtonsEnabled(false);
        if (watch.overtaken()) {
            return;
        }
        playColumn(computerMovesOnly);
        if (watch.overtaken()) {
            return;
        }
    }
    setColumnButtonsEnabled(true);
}

void TForm1::BitBtn1Click(TObject*) {
    playColumn(0);
}
void TForm1::BitBtn2Click(TObject*) {
    playColumn(1);
}
void TForm1::BitBtn3Click(TObject*) {
    playColumn(2);
}
void TForm1::BitBtn4Click(TObject*) {
    playColumn(3);
}
void TForm1::BitBtn5Click(TObject*) {
    playColumn(4);
}
void TForm1::BitBtn6Click(TObject*) {
    playColumn(5);
}
void TForm1::BitBtn7Click(TObject*) {
    playColumn(6);
}

void TForm1::Uomorosso1Click(TObject*) {
    changeColours(clRed);
}
void TForm1::Uomogiallo1Click(TObject*) {
    changeColours(clYellow);
}

} // namespace Unit1
