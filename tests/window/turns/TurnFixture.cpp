/*
 * Drives the started window as a player would and reads back what it shows. Clicks and keys are
 * posted as messages and then pumped, so the turn they set off is over when the helper returns.
 * Positions are instead written straight into the board and repainted, without a turn being
 * played. The reading helpers take texts from the controls and colours from the pixels of the
 * board image.
 */
#include "TurnFixture.h"

#include "engine/CalendarClock.h"
#include "tests/support/BoardPicture.h"
#include "toolkit/core/TApplication.h"
#include "toolkit/graphics/TCanvas.h"
#include "window/GameState.h"
#include "window/Painter.h"
#include "window/TForm1.h"

#include <algorithm>
#include <chrono>
#include <thread>

using Unit1::Form1;

namespace {

std::int64_t standingClock() {
    return 0;
}

struct CellCentre {
    int x;
    int y;
};

CellCentre centreOf(std::int32_t row, std::int32_t column) {
    const int cellSize = Form1->Image1->Width() / boardColumns;
    return {column * cellSize + cellSize / 2, row * cellSize + cellSize / 2};
}

} // namespace

TurnTest::TurnTest() {
    // The clock stands still from here until the destructor uninstalls it, so it never outlives
    // the test.
    installCalendarClock(standingClock);
}

TurnTest::~TurnTest() {
    installCalendarClock(nullptr);
}

void TurnTest::press(std::int32_t column) {
    TestSupport::PostClick(*Form1->columnButtons()[column]);
    Application->ProcessMessages();
}

void TurnTest::type(const std::string& key) {
    TestSupport::PostKey(key);
    Application->ProcessMessages();
}

void TurnTest::setPosition(std::string_view picture) {
    Unit1::Board = boardFromPicture(picture);
    Unit1::drawBoard();
}

void TurnTest::setMoves(std::string_view moves) {
    clearBoard(Unit1::Board);
    Cell side = manCell;
    for (const char move : moves) {
        // Digit '1' is column 0: "112" puts a man's disc at the bottom of columns 0 and 1, and the
        // computer's on top in column 0.
        const std::int32_t column = move - '1';
        Unit1::Board[cellIndex(landingRow(Unit1::Board, column), column)] = side;
        side = side == manCell ? computerCell : manCell;
    }
    Unit1::drawBoard();
}

bool TurnTest::awaitSolver() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // With no analysis showing this returns true at once, so the request must come before the
    // call.
    while (statusText().find("Analysing ...") != std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Application->ProcessMessages();
    }
    return true;
}

int TurnTest::discCount() {
    return static_cast<int>(std::count_if(Unit1::Board.begin(), Unit1::Board.end(),
                                          [](Cell cell) { return cell != emptyCell; }));
}

std::string TurnTest::shownResult() {
    return Form1->Label1->Visible() ? Form1->Label1->Caption() : std::string();
}

std::string TurnTest::statusText() {
    return Form1->StatusBar1->SimpleText();
}

TColor TurnTest::centreColour(std::int32_t row, std::int32_t column) {
    const CellCentre centre = centreOf(row, column);
    return Form1->Image1->Canvas()->Pixel(centre.x, centre.y);
}

TColor TurnTest::discColour(std::int32_t row, std::int32_t column) {
    const int cellSize = Form1->Image1->Width() / boardColumns;
    // In a cell 40 pixels wide this reads (30, 15), while the centre is (20, 20).
    const int x = column * cellSize + cellSize / 2 + cellSize / 4;
    const int y = row * cellSize + cellSize / 2 - cellSize / 8;
    return Form1->Image1->Canvas()->Pixel(x, y);
}

bool TurnTest::showsMark(std::int32_t row, std::int32_t column) {
    // A black victory line through the centre reads as a mark too.
    return centreColour(row, column) == clBlack;
}
