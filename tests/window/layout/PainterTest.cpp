#include "window/Painter.h"

#include "Picture.h"
#include "WindowFixture.h"
#include "toolkit/core/Sleep.h"
#include "toolkit/core/TApplication.h"
#include "toolkit/core/TImage.h"
#include "toolkit/graphics/TBitmap.h"
#include "toolkit/graphics/TCanvas.h"
#include "toolkit/testing/TestSupport.h"
#include "window/GameState.h"
#include "window/TForm1.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>

using Unit1::Form1;
using Unit1::GameOptions;

namespace {

constexpr int kNormalCellSize = 40;
constexpr std::uint32_t kBlinkPause = 20;

struct BoardSize {
    const char* name;
    bool big;
    int cellSize;
    // The hole of row 2, column 3, as the board's description gives it.
    Box hole23;
    Spot centre23;
    Box mark23;
    int victoryLineWidth;
};

const BoardSize kBoardSizes[] = {
    {"Normal", false, 40, {125, 85, 155, 115}, {140, 100}, {138, 98, 142, 102}, 1},
    {"Big", true, 80, {250, 170, 310, 230}, {280, 200}, {275, 195, 285, 205}, 2},
};

void PrintTo(const BoardSize& size, std::ostream* out) {
    *out << size.name;
}

void put(int row, int column, Cell cell) {
    Unit1::Board[cellIndex(row, column)] = cell;
}

TCanvas& canvas() {
    return *Form1->Image1->Canvas();
}

// Paints what a fill of the hole paints: the pixels that are white in the empty hole.
void fillHole(Picture& picture, const Picture& emptyBoard, Box hole, TColor color) {
    for (int y = hole.top; y < hole.bottom; ++y) {
        for (int x = hole.left; x < hole.right; ++x) {
            if (emptyBoard.at({x, y}) == clWhite) {
                picture.set({x, y}, color);
            }
        }
    }
}

void paintBox(Picture& picture, Box box, TColor color) {
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            picture.set({x, y}, color);
        }
    }
}

// A posted F12 toggles the debug mode when a pump dispatches it, so the mode tells whether
// the drawing operation in between pumped.
class PumpProbe {
public:
    PumpProbe() { TestSupport::PostKey("F12"); }
    ~PumpProbe() {
        Application->ProcessMessages();
        GameOptions.debugMode = false;
    }
    bool pumped() const { return GameOptions.debugMode; }
};

class PainterTest : public StartedWindowTest, public testing::WithParamInterface<BoardSize> {
protected:
    PainterTest() {
        if (GetParam().big) {
            Form1->Bigboard1Click(Form1);
        }
        emptyBoard_ = Picture::ofBoard();
    }

    BoardGeometry geometry() const { return {GetParam().cellSize}; }

    Picture emptyBoard_;
};

// The outline reaches the four sides of the hole's box, the inside is `inside` and the board
// around the box is blue.
void expectHole(const Picture& picture, Box hole, Spot centre, TColor inside) {
    EXPECT_EQ(picture.at(centre), inside);
    for (const Spot edge : {Spot{hole.left, centre.y}, Spot{hole.right - 1, centre.y},
                            Spot{centre.x, hole.top}, Spot{centre.x, hole.bottom - 1}}) {
        EXPECT_EQ(picture.at(edge), clBlack) << edge.x << ", " << edge.y;
    }
    for (const Spot outside : {Spot{hole.left - 1, centre.y}, Spot{hole.right, centre.y},
                               Spot{centre.x, hole.top - 1}, Spot{centre.x, hole.bottom}}) {
        EXPECT_EQ(picture.at(outside), clBlue) << outside.x << ", " << outside.y;
    }
}

TEST_P(PainterTest, AnEmptyBoardIsBlueWithABlackBorderAndFortyTwoOutlinedWhiteHoles) {
    const BoardGeometry g = geometry();
    ASSERT_EQ(emptyBoard_.width(), boardColumns * g.cellSize);
    ASSERT_EQ(emptyBoard_.height(), boardRows * g.cellSize);

    // Outside the holes' boxes only the border and the blue board; inside, only the hole's
    // colours and the board's blue in the corners of the box.
    Picture expected = emptyBoard_;
    constexpr TColor kStray = 0x123456;
    expected.forEach([&](Spot spot) {
        const bool border = spot.x == 0 || spot.y == 0 || spot.x == expected.width() - 1 ||
                            spot.y == expected.height() - 1;
        const TColor shown = emptyBoard_.at(spot);
        if (border) {
            expected.set(spot, clBlack);
        } else if (!g.hole(spot.y / g.cellSize, spot.x / g.cellSize).contains(spot)) {
            expected.set(spot, clBlue);
        } else if (shown != clBlue && shown != clBlack && shown != clWhite) {
            expected.set(spot, kStray);
        }
    });
    EXPECT_TRUE(samePicture(expected, emptyBoard_));

    for (int row = 0; row < boardRows; ++row) {
        for (int column = 0; column < boardColumns; ++column) {
            SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
            expectHole(emptyBoard_, g.hole(row, column), g.centre(row, column), clWhite);
        }
    }
    EXPECT_EQ(g.hole(2, 3), GetParam().hole23);
    EXPECT_EQ(g.centre(2, 3), GetParam().centre23);
    EXPECT_EQ(g.mark(2, 3), GetParam().mark23);
}

TEST_P(PainterTest, ARepaintFillsEachDiscInsideItsOutlineOnlyAndThePumpShowsIt) {
    struct Colours {
        TColor man;
        TColor computer;
    };
    const BoardGeometry g = geometry();
    for (const Colours colours : {Colours{clRed, clYellow}, Colours{clYellow, clRed}}) {
        SCOPED_TRACE(testing::Message() << "man's colour 0x" << std::hex << colours.man);
        GameOptions.manColor = colours.man;
        GameOptions.computerColor = colours.computer;
        put(2, 3, manCell);
        put(5, 0, computerCell);
        put(5, 6, manCell);
        put(0, 6, computerCell);

        Unit1::drawBoard();

        Picture expected = emptyBoard_;
        fillHole(expected, emptyBoard_, g.hole(2, 3), colours.man);
        fillHole(expected, emptyBoard_, g.hole(5, 0), colours.computer);
        fillHole(expected, emptyBoard_, g.hole(5, 6), colours.man);
        fillHole(expected, emptyBoard_, g.hole(0, 6), colours.computer);
        EXPECT_TRUE(samePicture(expected, Picture::ofBoard()));
        EXPECT_EQ(shownOnScreen(GetParam().centre23), colours.man);
        EXPECT_EQ(shownOnScreen(g.centre(5, 0)), colours.computer);
        EXPECT_EQ(shownOnScreen(g.centre(4, 0)), clWhite);
    }
}

// The board around the holes is one region of the whole picture's size: a fill that recursed
// per pixel would run out of stack, one that leaked would reach into the holes.
TEST_P(PainterTest, AFillOfTheBoardItselfCoversTheBlueAndStopsAtEveryOutline) {
    canvas().Brush.Color = clRed;
    canvas().FloodFill(1, 1, clBlack, fsBorder);

    Picture expected = emptyBoard_;
    emptyBoard_.forEach([&](Spot spot) {
        if (emptyBoard_.at(spot) == clBlue) {
            expected.set(spot, clRed);
        }
    });
    EXPECT_TRUE(samePicture(expected, Picture::ofBoard()));
}

TEST_P(PainterTest, DrawDiscRepaintsOneHoleWithItsDiscOrEmptyAndTheMarkOnRequest) {
    struct DiscCase {
        const char* name;
        Cell cell;
        bool filled;
        bool marked;
        TColor inside;
    };
    const DiscCase cases[] = {
        {"the computer's disc with the mark", computerCell, true, true, clYellow},
        {"the man's disc without the mark", manCell, true, false, clRed},
        {"the empty hole", computerCell, false, false, clWhite},
    };
    const BoardGeometry g = geometry();
    for (const DiscCase& c : cases) {
        SCOPED_TRACE(c.name);
        put(2, 3, c.cell);
        Unit1::drawDisc(2, 3, true, true);

        Unit1::drawDisc(2, 3, c.filled, c.marked);

        Picture expected = emptyBoard_;
        fillHole(expected, emptyBoard_, g.hole(2, 3), c.inside);
        if (c.marked) {
            paintBox(expected, GetParam().mark23, clBlack);
        }
        EXPECT_TRUE(samePicture(expected, Picture::ofBoard()));
    }
}

TEST_P(PainterTest, EachOperationLeavesTheCanvasAsItsStepsSetItAndOnlyTheRepaintPumps) {
    struct OperationCase {
        const char* name;
        std::function<void()> run;
        TColor brush;
        bool victoryPen;
        bool pumps;
    };
    constexpr TColor kEarlierBrush = clGray;
    const OperationCase cases[] = {
        {"drawBoard", [] { Unit1::drawBoard(); }, clWhite, false, true},
        {"drawDisc marked", [] { Unit1::drawDisc(5, 6, true, true); }, clBlack, false, false},
        {"drawDisc filled", [] { Unit1::drawDisc(5, 6, true, false); }, clRed, false, false},
        {"drawDisc empty", [] { Unit1::drawDisc(5, 6, false, false); }, clWhite, false, false},
        {"drawVictoryLine", [] { Unit1::drawVictoryLine(5, 6, horizontalWin); }, kEarlierBrush,
         true, false},
    };
    // The last hole repainted holds a disc, so a repaint that forgot its last brush would
    // leave the disc's colour.
    put(5, 6, manCell);
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(c.name);
        canvas().Brush.Color = kEarlierBrush;
        canvas().Pen.Color = clRed;
        canvas().Pen.Width = 3;
        const PumpProbe probe;

        c.run();

        EXPECT_EQ(canvas().Brush.Color, c.brush);
        EXPECT_EQ(canvas().Pen.Color, clBlack);
        EXPECT_EQ(canvas().Pen.Width, c.victoryPen ? GetParam().victoryLineWidth : 1);
        EXPECT_EQ(probe.pumped(), c.pumps);
    }
}

struct LineCase {
    const char* name;
    int row;
    int column;
    WinDirection direction;
    // On the normal board; the big board doubles every coordinate.
    Spot start;
    Spot end;
    Spot step;
    // The unit across the line along which its width is measured; none for a diagonal.
    Spot across;
};

const LineCase kLines[] = {
    {"horizontal", 5, 4, horizontalWin, {20, 220}, {260, 220}, {1, 0}, {0, 1}},
    {"vertical", 3, 3, verticalWin, {140, 20}, {140, 220}, {0, 1}, {1, 0}},
    {"down right", 1, 4, downRightWin, {140, 20}, {260, 140}, {1, 1}, {0, 0}},
    {"down left", 3, 2, downLeftWin, {220, 20}, {20, 220}, {-1, 1}, {0, 0}},
};

Spot offset(Spot from, Spot step, int times) {
    return {from.x + step.x * times, from.y + step.y * times};
}

TEST_P(PainterTest, AVictoryLineJoinsTheFirstAndLastCellCentresOfItsBoardLine) {
    const int scale = GetParam().cellSize / kNormalCellSize;
    const int width = GetParam().victoryLineWidth;
    for (const LineCase& line : kLines) {
        SCOPED_TRACE(line.name);
        Unit1::drawBoard();

        Unit1::drawVictoryLine(line.row, line.column, line.direction);

        const Picture picture = Picture::ofBoard();
        const Spot start{line.start.x * scale, line.start.y * scale};
        const Spot end{line.end.x * scale, line.end.y * scale};
        const int length = std::max(std::abs(end.x - start.x), std::abs(end.y - start.y));
        int drawn = 0;
        for (int k = 0; k < length; ++k) {
            drawn += picture.at(offset(start, line.step, k)) == clBlack;
        }
        EXPECT_EQ(drawn, length);
        // The end point itself is left out; the tip of a wide pen reaches one pixel back.
        EXPECT_EQ(picture.at(end), clWhite);
        EXPECT_EQ(picture.at(offset(start, line.step, -width)), clWhite);
        if (line.across != Spot{}) {
            // Half a cell on from the start the line crosses the blue between two holes.
            const Spot between = offset(start, line.step, GetParam().cellSize / 2);
            int thickness = 0;
            for (int k = -3; k <= 3; ++k) {
                thickness += picture.at(offset(between, line.across, k)) == clBlack;
            }
            EXPECT_EQ(thickness, width);
            EXPECT_EQ(picture.at(offset(between, line.across, -width)), clBlue);
        }
    }
}

// On a high-density screen the screen shows the picture's device pixels as they are, neither
// enlarged nor smoothed; at a ratio of 1 they are its pixels.
TEST_P(PainterTest, TheScreenShowsEachDevicePixelOfThePicture) {
    put(2, 3, manCell);
    Unit1::drawBoard();
    Unit1::drawVictoryLine(2, 3, downLeftWin);
    const TBitmap& bitmap = *Form1->Image1->Bitmap();
    const TestSupport::Image shown = TestSupport::Render(*Form1->Image1);
    ASSERT_EQ(shown.width, bitmap.DeviceWidth());
    ASSERT_EQ(shown.height, bitmap.DeviceHeight());
    const std::vector<std::uint32_t> bits(bitmap.Bits(),
                                          bitmap.Bits() + shown.width * shown.height);
    EXPECT_TRUE(shown.pixels == bits);
}

TEST_P(PainterTest, AVictoryLineOfAnUnknownDirectionDrawsNothing) {
    for (const WinDirection direction : {0, 5, -1, 32767}) {
        SCOPED_TRACE(direction);
        Unit1::drawVictoryLine(2, 3, static_cast<WinDirection>(direction));
        EXPECT_TRUE(samePicture(emptyBoard_, Picture::ofBoard()));
    }
}

struct BlinkFrame {
    std::uint32_t pause;
    TColor inBitmap;
    TColor onScreen;
    bool operator==(const BlinkFrame&) const = default;
};

std::ostream& operator<<(std::ostream& out, const BlinkFrame& frame) {
    return out << std::hex << "{" << std::dec << frame.pause << " ms, bitmap 0x" << std::hex
               << frame.inBitmap << ", screen 0x" << frame.onScreen << "}";
}

// What the hole shows, in the bitmap and on the screen, at each pause.
class BlinkRecorder {
public:
    explicit BlinkRecorder(Spot centre)
        : clock_([this, centre](std::uint32_t pause) {
              frames_.push_back({pause, Picture::ofBoard().at(centre), shownOnScreen(centre)});
          }) {}
    const std::vector<BlinkFrame>& frames() const { return frames_; }

private:
    std::vector<BlinkFrame> frames_;
    ScopedSleepClock clock_;
};

TEST_P(PainterTest, ABlinkShowsDiscAndHoleEachPumpedBeforeItsPauseAndEndsOnTheHole) {
    constexpr int kTimes = 5;
    const Spot centre = GetParam().centre23;
    put(2, 3, computerCell);
    const BlinkRecorder recorder(centre);

    Unit1::blinkDisc(2, 3, kTimes);

    std::vector<BlinkFrame> expected;
    for (int cycle = 0; cycle < kTimes; ++cycle) {
        expected.push_back({kBlinkPause, clYellow, clYellow});
        expected.push_back({kBlinkPause, clWhite, clWhite});
    }
    EXPECT_EQ(recorder.frames(), expected);
    EXPECT_TRUE(samePicture(emptyBoard_, Picture::ofBoard()));
}

TEST_P(PainterTest, ABlinkOfNoCyclesDrawsNothingAndNeitherPumpsNorPauses) {
    put(2, 3, computerCell);
    Unit1::drawDisc(2, 3, true, false);
    const Picture disc = Picture::ofBoard();
    for (const int times : {0, -1}) {
        SCOPED_TRACE(times);
        const BlinkRecorder recorder(GetParam().centre23);
        const PumpProbe probe;

        Unit1::blinkDisc(2, 3, times);

        EXPECT_TRUE(recorder.frames().empty());
        EXPECT_FALSE(probe.pumped());
        EXPECT_TRUE(samePicture(disc, Picture::ofBoard()));
    }
}

// A new game dispatched at the blink's first pump clears the board; the rest of the blink
// would paint a disc of the old game onto it.
TEST_P(PainterTest, ABlinkStopsWhenANewGameStartsInsideIt) {
    put(2, 3, computerCell);
    const BlinkRecorder recorder(GetParam().centre23);
    TestSupport::PostKey("F2");

    Unit1::blinkDisc(2, 3, 5);

    EXPECT_EQ(recorder.frames().size(), 1u);
    EXPECT_TRUE(samePicture(emptyBoard_, Picture::ofBoard()));
}

std::string sizeName(const testing::TestParamInfo<BoardSize>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(BothBoards, PainterTest, testing::ValuesIn(kBoardSizes), sizeName);

} // namespace
