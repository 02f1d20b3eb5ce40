/*
 * Runs decodeXpm over tables of image texts: one pairs each text with the Picture it must give,
 * the other with the exact message of its XpmError. The helper xpm builds most of the texts, and
 * its fixed layout is what the line numbers in the expected messages rest on. Texts that need
 * comments, a missing header or an unclosed string are written out by hand.
 */
#include "toolkit/graphics/XpmImage.h"

#include <gtest/gtest.h>
#include <string>

using graphics::decodeXpm;
using graphics::Picture;

namespace {

constexpr std::uint32_t red = 0xFFFF0000;
constexpr std::uint32_t none = 0x00000000;

// An XPM source of these strings, each on a line of its own after the header's two.
std::string xpm(std::initializer_list<std::string> lines) {
    std::string text = "/* XPM */\nstatic const char* image[] = {\n";
    for (const std::string& line : lines) {
        text += "\"" + line + "\",\n";
    }
    return text + "};\n";
}

TEST(XpmImage, DecodesColoursTransparencyAndEveryPixel) {
    // A short colour doubles each digit: #0f8 becomes 00 FF 88, opaque. With two characters per
    // pixel a blank belongs to the code, so the row "#  ." splits into "# " and " .", none and
    // then red.
    const std::pair<std::string, Picture> cases[] = {
        {xpm({"2 1 2 1", "R c #FF0000", ". c None", "R."}), {2, 1, {red, none}}},
        {xpm({"1 1 1 1", "a c #0f8", "a"}), {1, 1, {0xFF00FF88}}},
        {xpm({"1 2 1 1", "a c #123456", "a", "a"}), {1, 2, {0xFF123456, 0xFF123456}}},
        {xpm({"2 1 2 2", " . c #FF0000", "# c none", "#  ."}), {2, 1, {none, red}}},
        {xpm({"1 1 1 1 0 0", "x m black c #FF0000 s edge", "x"}), {1, 1, {red}}},
        {xpm({"0 0 1 1", "x c None"}), {0, 0, {}}},
        // Comments may lie between the strings, and a string holds the comment marks as text.
        {"/* XPM */\nstatic char* i[] = {\n/* size */ \"1 1 1 1\",\n\"/ c #FF0000\", /* x "
         "*/\n\"/\"};",
         {1, 1, {red}}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(decodeXpm(text), expected) << text;
    }
}

TEST(XpmImage, ABadImageNamesItsLineAndProblem) {
    const std::pair<std::string, std::string> cases[] = {
        {"static char* i[] = {\"1 1 1 1\"};", "line 1: an XPM image begins with '/* XPM */'"},
        {"/* XPM */\n", "line 1: the image has no values line"},
        {xpm({"1 1 1"}), "line 3: the values must be the width, height, colours and characters "
                         "per pixel"},
        {xpm({"1 1 1 1 0", "a c None", "a"}),
         "line 3: the values must be the width, height, colours and characters per pixel"},
        {xpm({"1 -1 1 1", "a c None"}), "line 3: the values must be whole numbers below a million"},
        {xpm({"1000000 1 1 1", "a c None", "a"}),
         "line 3: the values must be whole numbers below a million"},
        {xpm({"1 1 0 1", "a"}), "line 3: an image needs a colour and a character per pixel"},
        {xpm({"1 1 1 1 XPMEXT", "a c None", "a"}), "line 3: extensions are not supported"},
        {xpm({"1 1 1 1", "a c red", "a"}), "line 4: the colour 'red' is not #RGB, #RRGGBB or None"},
        {xpm({"1 1 1 1", "a c #12345", "a"}),
         "line 4: the colour '#12345' is not #RGB, #RRGGBB or None"},
        {xpm({"1 1 1 1", "a c #12345g", "a"}),
         "line 4: the colour '#12345g' is not #RGB, #RRGGBB or None"},
        {xpm({"1 1 1 1", "a m #000000", "a"}), "line 4: the colour line has no 'c' colour"},
        {xpm({"1 1 1 2", "a", "a"}), "line 4: the colour line is shorter than a pixel's code"},
        {xpm({"1 1 2 1", "a c None", "a c #FFFFFF", "a"}), "line 5: the code 'a' has two colours"},
        {xpm({"2 1 1 1", "a c None", "a"}), "line 5: the row must have 2 pixels"},
        {xpm({"1 1 1 1", "a c None", "b"}), "line 5: the pixel 'b' has no colour"},
        {xpm({"1 2 1 1", "a c None", "a"}),
         "line 5: the image must have 4 lines: values, colours and rows"},
        {xpm({"1 1 1 1", "a c None", "a", "a"}),
         "line 6: the image must have 3 lines: values, colours and rows"},
        {"/* XPM */\n\"1 1 1 1\n", "line 2: the string has no closing '\"'"},
        {"/* XPM */\n/* no end", "line 2: the comment has no end"},
    };
    for (const auto& [text, problem] : cases) {
        try {
            decodeXpm(text);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << text << " was decoded";
        } catch (const graphics::XpmError& error) {
            EXPECT_EQ(std::string(error.what()), problem) << text;
        }
    }
}

} // namespace
