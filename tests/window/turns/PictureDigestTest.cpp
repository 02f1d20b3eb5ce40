#include "TurnFixture.h"
#include "toolkit/core/TApplication.h"
#include "window/GameState.h"
#include "window/TForm1.h"

#include <cstdint>
#include <iomanip>
#include <sstream>

using Unit1::Form1;

namespace {

// 64-bit FNV-1a over each pixel's four bytes, lowest first.
std::uint64_t digestOf(const std::vector<std::uint32_t>& pixels) {
    std::uint64_t digest = 0xcbf29ce484222325u;
    for (const std::uint32_t pixel : pixels) {
        for (int shift = 0; shift < 32; shift += 8) {
            digest = (digest ^ ((pixel >> shift) & 0xFFu)) * 0x100000001b3u;
        }
    }
    return digest;
}

std::string hex(std::uint64_t value) {
    std::ostringstream text;
    text << "0x" << std::hex << std::setw(16) << std::setfill('0') << value;
    return text.str();
}

// The board picture after the same game, on each board size: the same bytes on every window
// system, since the game draws its picture itself and the backend only shows it.
struct PictureCase {
    const char* name;
    bool bigBoard;
    int width;
    int height;
    std::uint64_t digest;
};

void PrintTo(const PictureCase& c, std::ostream* out) {
    *out << c.name;
}

class PictureDigestTest : public TurnTest, public testing::WithParamInterface<PictureCase> {};

// Two players fill the board to Red's diagonal four: discs of both colours, the last one marked,
// the victory line across four holes.
TEST_P(PictureDigestTest, TheBoardAfterAGameIsTheSamePictureEverywhere) {
    const PictureCase& c = GetParam();
    if (c.bigBoard) {
        type("F5");
    }
    ASSERT_EQ(Unit1::GameOptions.bigBoard, c.bigBoard);
    TestSupport::PostMenuClick(*Form1->Duegiocatori1);
    Application->ProcessMessages();
    for (const std::int32_t column : {0, 1, 1, 2, 2, 3, 2, 3, 3, 6, 3}) {
        press(column);
    }
    ASSERT_EQ(shownResult(), "Red won !");

    const TestSupport::Image picture = TestSupport::Render(*Form1->Image1);
    EXPECT_EQ(picture.width, c.width);
    EXPECT_EQ(picture.height, c.height);
    EXPECT_EQ(hex(digestOf(picture.pixels)), hex(c.digest));
}

INSTANTIATE_TEST_SUITE_P(
    BothBoards, PictureDigestTest,
    testing::Values(PictureCase{"Normal", false, 280, 240, 0xf3ab638fee6c1426u},
                    PictureCase{"Big", true, 560, 480, 0x3cfd5c20c2312152u}),
    [](const testing::TestParamInfo<PictureCase>& info) { return info.param.name; });

} // namespace
