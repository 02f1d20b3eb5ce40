/*
 * Paints the board, single discs and the winning line on the main form's image, taking disc
 * colours from Board and GameOptions. All positions come from one square cell size worked out from
 * the image, so holes, marks and line ends fit together. drawBoard and blinkDisc run the message
 * pump, during which other handlers may change the game; blinkDisc therefore checks the game
 * number after each frame.
 */
#include "window/Painter.h"

#include "toolkit/core/Sleep.h"
#include "toolkit/core/TApplication.h"
#include "toolkit/core/TImage.h"
#include "toolkit/graphics/TCanvas.h"
#include "window/GameState.h"
#include "window/TForm1.h"
#include "window/WinLine.h"

#include <algorithm>
#include <optional>

namespace Unit1 {
namespace {

constexpr std::uint32_t kBlinkPauseMs = 20;
// A hole leaves an eighth of its cell free on every side.
constexpr std::int32_t kInsetsPerCell = 8;
constexpr std::int32_t kThinPen = 1;
constexpr std::int32_t kBigBoardLinePen = 2;

struct CellGeometry {
    std::int32_t cellSize;
    std::int32_t inset;
};

CellGeometry geometry() {
    TImage* image = Form1->Image1;
    // The smaller quotient keeps cells square and the whole grid inside the picture; any space
    // left over stays at the right or bottom.
    const std::int32_t cellSize =
        std::min(image->Width() / boardColumns, image->Height() / boardRows);
    return {cellSize, cellSize / kInsetsPerCell};
}

TCanvas* canvas() {
    return Form1->Image1->Canvas();
}

TColor discColor(std::int32_t row, std::int32_t column) {
    // Every cell that is not the man's gets the computer's colour, an empty one too, so callers
    // must ask only about a cell that holds a disc.
    return Board[cellIndex(row, column)] == manCell ? GameOptions.manColor
                                                    : GameOptions.computerColor;
}

// With cells of 40 and an inset of 5, column 2 spans x from 85 to 115.
void drawHole(const CellGeometry& g, std::int32_t row, std::int32_t column) {
    canvas()->Ellipse(column * g.cellSize + g.inset, row * g.cellSize + g.inset,
                      (column + 1) * g.cellSize - g.inset, (row + 1) * g.cellSize - g.inset);
}

struct Point {
    std::int32_t x;
    std::int32_t y;
};

Point cellCentre(const CellGeometry& g, std::int32_t row, std::int32_t column) {
    return {column * g.cellSize + g.cellSize / 2, row * g.cellSize + g.cellSize / 2};
}

// Walks from `from` in steps of one cell while the accepted points stay inside the picture.
template <class Accept> Point walk(Point from, Point step, Accept accept) {
    // The next point is tested before it is taken, so the result is the last accepted point, or
    // `from` itself when the first step already fails.
    for (Point next{from.x + step.x, from.y + step.y}; accept(next);
         next = {next.x + step.x, next.y + step.y}) {
        from = next;
    }
    return from;
}

} // namespace

void drawBoard() {
    TCanvas* c = canvas();
    c->Brush.Color = clBlue;
    // Set afresh on each repaint, because drawVictoryLine can leave a wider pen behind.
    c->Pen.Color = clBlack;
    c->Pen.Width = kThinPen;
    c->Rectangle(0, 0, Form1->Image1->Width(), Form1->Image1->Height());
    const CellGeometry g = geometry();
    for (std::int32_t row = 0; row < boardRows; ++row) {
        for (std::int32_t column = 0; column < boardColumns; ++column) {
            c->Brush.Color = clWhite;
            drawHole(g, row, column);
            if (Board[cellIndex(row, column)] != emptyCell) {
                c->Brush.Color = discColor(row, column);
                const Point centre = cellCentre(g, row, column);
                // The fill spreads from the centre until it meets black, so the hole's black
                // outline must be drawn first or the colour would run into the board.
                c->FloodFill(centre.x, centre.y, clBlack, fsBorder);
            }
        }
    }
    c->Brush.Color = clWhite;
    Application->ProcessMessages();
}

void drawDisc(std::int32_t row, std::int32_t column, bool filled, bool marked) {
    TCanvas* c = canvas();
    c->Pen.Color = clBlack;
    c->Pen.Width = kThinPen;
    // A filled disc takes its colour from Board, so the cell must be set there before this call.
    c->Brush.Color = filled ? discColor(row, column) : clWhite;
    const CellGeometry g = geometry();
    drawHole(g, row, column);
    if (marked) {
        // Half the side of the mark: an inset of 5 gives 2, a square about 4 wide.
        const std::int32_t h = g.inset / 2;
        const Point centre = cellCentre(g, row, column);
        c->Brush.Color = clBlack;
        c->Rectangle(centre.x - h, centre.y - h, centre.x + h, centre.y + h);
    }
}

void blinkDisc(std::int32_t row, std::int32_t column, std::int32_t times) {
    // Read before the first pump, so that a new game started inside any frame is noticed.
    const std::uint32_t game = GameState.gameNumber;
    const auto showFrame = [&](bool filled) {
        drawDisc(row, column, filled, false);
        Application->ProcessMessages();
        Sleep(kBlinkPauseMs);
        return GameState.gameNumber == game;
    };
    for (std::int32_t cycle = 0; cycle < times; ++cycle) {
        // The || skips the empty frame once the filled one reports a new game, so no hole is drawn
        // over that game's board.
        if (!showFrame(true) || !showFrame(false)) {
            return;
        }
    }
}

void drawVictoryLine(std::int32_t row, std::int32_t column, WinDirection direction) {
    const std::optional<Step> step = directionStep(direction);
    if (!step) {
        return;
    }
    TCanvas* c = canvas();
    c->Pen.Color = clBlack;
    c->Pen.Width = GameOptions.bigBoard ? kBigBoardLinePen : kThinPen;
    const CellGeometry g = geometry();
    const std::int32_t width = Form1->Image1->Width();
    const std::int32_t height = Form1->Image1->Height();
    const Point centre = cellCentre(g, row, column);
    // Walks backwards from the winning cell. With a width of 280 and cells of 40, a level line
    // from x 140 passes 100 and 60 and stops at 20, as -20 is rejected. The bottom edge is not
    // tested here, nor the top edge in the walk below, so both count on dy not being negative.
    const Point start = walk(centre, {-step->dx * g.cellSize, -step->dy * g.cellSize},
                             [&](Point q) { return q.x > 0 && q.y > 0 && q.x < width; });
    const Point end = walk(centre, {step->dx * g.cellSize, step->dy * g.cellSize},
                           [&](Point q) { return q.x > 0 && q.y < height && q.x < width; });
    c->MoveTo(start.x, start.y);
    c->LineTo(end.x, end.y);
}

} // namespace Unit1
