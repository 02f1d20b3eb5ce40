#include "window/Turns.h"

#include "toolkit/core/TApplication.h"
#include "toolkit/core/TScreen.h"
#include "toolkit/core/Translated.h"
#include "window/BoardSpeech.h"
#include "window/GameState.h"
#include "window/ManColour.h"
#include "window/Painter.h"
#include "window/PerfectPlay.h"
#include "window/PlayCommands.h"
#include "window/TForm1.h"
#include "window/TwoPlayers.h"

#include <optional>
#include <utility>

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
    Form1->Duegiocatori1->SetEnabled(enabled);
}

// The result of the game that the newest disc decided, until it is counted: the game is decided
// when the disc lands, but its end shows only after the disc's blink, which a close may cut
// short.
std::optional<GameResult> uncountedResult;

// Stores the disc in the board and in the game's history; the painter takes its colour from
// the board, so this comes before any drawing of it.
Move dropDisc(std::int32_t row, std::int32_t column, Cell side) {
    const Move disc{row, column, side};
    Board[cellIndex(row, column)] = side;
    History.record(disc);
    const std::optional<GameEnd> end = endAfter(disc);
    uncountedResult = end ? std::optional(end->result) : std::nullopt;
    return disc;
}

void showEndAndCountIt(const GameEnd& end) {
    endGame(end.caption);
    countDecidedGame();
}

// Tells of the disc just drawn, and ends the game when the disc wins it or fills the board;
// true when it did.
bool endsGame(const Move& disc) {
    const std::optional<GameEnd> end = endAfter(disc);
    announceDisc(disc, end ? end->caption : std::string());
    if (!end) {
        return false;
    }
    if (end->direction != 0 && GameOptions.showVictoryLine) {
        drawVictoryLine(disc.row, disc.column, end->direction);
    }
    showEndAndCountIt(*end);
    return true;
}

// Takes the mark off the previous newest disc, draws this one, marked when the option is on,
// and makes it the newest.
void drawNewestDisc(std::int32_t row, std::int32_t column) {
    if (GameState.lastMoveRow != noRow && GameState.lastMoveColumn != noColumn) {
        drawDisc(GameState.lastMoveRow, GameState.lastMoveColumn, true, false);
    }
    drawDisc(row, column, true, GameOptions.markLastMove);
    GameState.lastMoveRow = row;
    GameState.lastMoveColumn = column;
}

// The man is to move again (in a two-player game, the other side).
void handOverTo(std::int32_t focusColumn) {
    setGuardedItemsEnabled(true);
    enablePositionCommands(false);
    setColumnButtonsEnabled(true, focusColumn);
}

// Drops the disc of `side` in `column` and blinks it, with Undo, Redo, Hint and the buttons off
// from before the first pump; nothing when the column is full or a new game overtook the turn.
std::optional<Move> dropBlinkingDisc(std::int32_t column, Cell side, const GameWatch& watch) {
    const std::int32_t row = landingRow(Board, column);
    if (row == noRow) {
        return std::nullopt;
    }
    disablePositionCommands();
    setColumnButtonsEnabled(false);
    if (watch.overtaken()) {
        return std::nullopt;
    }
    const Move disc = dropDisc(row, column, side);
    thinkAheadOfTheComputer(Form1->solverWorker());
    blinkDisc(row, column, kManBlinks);
    if (watch.overtaken()) {
        return std::nullopt;
    }
    return disc;
}

// The man's part of a turn; true when the computer is to answer.
bool playManColumn(std::int32_t column, const GameWatch& watch) {
    const std::optional<Move> disc = dropBlinkingDisc(column, manCell, watch);
    if (!disc) {
        return false;
    }
    drawDisc(disc->row, disc->column, true, false);
    return !endsGame(*disc);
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
        GameOptions.computerPerfect
            ? perfectColumn(Form1->solverWorker(), ScoreVector)
            : chooseColumn(Board, computerCell, GameOptions.searchDepth, &ScoreVector);
    Screen->SetCursor(crDefault);
    if (GameOptions.debugMode) {
        Form1->StatusBar1->SetSimpleText(debugReadout(ScoreVector));
    }
    return column;
}

// The computer's answer; the focus then comes back to the man's column.
void playComputerColumn(const GameWatch& watch, std::int32_t focusColumn) {
    const std::int32_t column = searchComputerColumn(watch);
    if (column == noColumn) {
        return;
    }
    const std::int32_t row = landingRow(Board, column);
    if (row == noRow) {
        return;
    }
    const Move disc = dropDisc(row, column, computerCell);
    blinkDisc(row, column, kComputerBlinks);
    if (watch.overtaken()) {
        return;
    }
    drawNewestDisc(row, column);
    if (!endsGame(disc)) {
        handOverTo(focusColumn);
    }
}

// One disc of a two-player game: it blinks as the man's does and becomes the newest disc.
void playSideColumn(std::int32_t column, const GameWatch& watch) {
    const std::optional<Move> disc = dropBlinkingDisc(column, sideToMove(), watch);
    if (!disc) {
        return;
    }
    drawNewestDisc(disc->row, disc->column);
    if (!endsGame(*disc)) {
        Form1->StatusBar1->SetSimpleText(toMoveText(sideToMove()));
        handOverTo(column);
    }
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
    if (GameOptions.twoPlayers) {
        if (manMoves) {
            playSideColumn(column, watch);
        }
        return;
    }
    if (manMoves && !playManColumn(column, watch)) {
        return;
    }
    playComputerColumn(watch, manMoves ? column : 0);
}

void endGame(const std::string& message) {
    setGuardedItemsEnabled(true);
    enablePositionCommands(true);
    // The column buttons go; the board, which tells how the game ended, keeps the focus.
    Form1->Image1->SetFocus();
    Form1->Panel1->Hide();
    Form1->Label1->SetCaption(message);
    Form1->Label1->Show();
    if (!GameOptions.debugMode) {
        Form1->StatusBar1->SetSimpleText(Translated("Press F2 for a new game."));
    }
}

// While the buttons are off, the focus waits on the board, which tells of the discs that drop;
// left to itself it would wander along the buttons as each one is disabled.
void setColumnButtonsState(bool enabled, std::int32_t focusColumn) {
    const auto buttons = Form1->columnButtons();
    if (!enabled) {
        focusBoard();
    }
    for (TBitBtn* button : buttons) {
        button->SetEnabled(enabled);
    }
    if (enabled) {
        describeColumnButtons();
        buttons[focusColumn]->SetFocus();
    }
}

void setColumnButtonsEnabled(bool enabled, std::int32_t focusColumn) {
    setColumnButtonsState(enabled, focusColumn);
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

Cell sideToMove() {
    if (!GameOptions.twoPlayers) {
        return manCell;
    }
    const auto& moves = History.moves();
    if (moves.empty()) {
        return GameState.firstSide;
    }
    return moves.back().side == manCell ? computerCell : manCell;
}

std::optional<GameEnd> endAfter(const Move& disc) {
    const bool players = GameOptions.twoPlayers;
    WinDirection direction = 0;
    if (isWinningMove(Board, disc.row, disc.column, disc.side, &direction)) {
        if (players) {
            return GameEnd{wonText(disc.side),
                           playsRed(disc.side) ? GameResult::redWon : GameResult::yellowWon,
                           direction};
        }
        return disc.side == manCell
                   ? GameEnd{Translated("You won !"), GameResult::manWon, direction}
                   : GameEnd{Translated("I won !"), GameResult::manLost, direction};
    }
    if (boardFull(Board)) {
        return GameEnd{Translated("Parity."),
                       players ? GameResult::playersDrew : GameResult::manDrew, 0};
    }
    return std::nullopt;
}

void concludeGame(const GameEnd& end) {
    uncountedResult = end.result;
    showEndAndCountIt(end);
}

void countDecidedGame() {
    if (const std::optional<GameResult> result = std::exchange(uncountedResult, std::nullopt)) {
        History.setCountedEnd(
            countGame(*result, GameOptions.searchDepth, GameOptions.computerPerfect));
    }
}

void markNewestDisc() {
    if (GameOptions.markLastMove && GameState.lastMoveRow != noRow &&
        GameState.lastMoveColumn != noColumn) {
        drawDisc(GameState.lastMoveRow, GameState.lastMoveColumn, true, true);
    }
}

void TForm1::nuovoGioco(TObject*) {
    ++GameState.gameNumber;
    const GameWatch watch;
    History.clear();
    uncountedResult.reset();
    GameState.firstSide = GameOptions.computerBegins ? computerCell : manCell;
    disablePositionCommands();
    Label1->Hide();
    StatusBar1->SetSimpleText(restingStatusText());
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
    if (GameOptions.computerBegins && !GameOptions.twoPlayers) {
        setColumnButtonsEnabled(false);
        if (watch.overtaken()) {
            return;
        }
        playColumn(computerMovesOnly);
        if (watch.overtaken()) {
            return;
        }
    }
    enablePositionCommands(false);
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
