/*
 * Decodes the text of an XPM image into a picture in two passes. The first collects the quoted
 * strings with their line numbers and skips comments and the C code around them. The second reads
 * those strings by position: the values, then the colours into a palette, then the rows, whose
 * codes are looked up in that palette. Every check that fails throws an XpmError through fail(),
 * so a picture is returned only when the whole image fits its values line.
 */
#include "toolkit/graphics/XpmImage.h"

#include <cctype>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace graphics {
namespace {

constexpr std::string_view kMagic = "/* XPM */";
// A pixel holds its opacity in the top byte, then red, green and blue, with blue lowest.
constexpr std::uint32_t kOpaque = 0xFF000000;
constexpr std::uint32_t kTransparent = 0x00000000;

// One string of the image's C source and the line it starts on.
struct SourceString {
    std::string text;
    int line;
};

[[noreturn]] void fail(int line, const std::string& problem) {
    throw XpmError("line " + std::to_string(line) + ": " + problem);
}

// The strings in the order of the source, outside its comments.
std::vector<SourceString> sourceStrings(std::string_view text) {
    std::vector<SourceString> strings;
    int line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
        } else if (text.substr(i, 2) == "/*") {
            const std::size_t end = text.find("*/", i + 2);
            if (end == std::string_view::npos) {
                fail(line, "the comment has no end");
            }
            // The jump over the comment bypasses the newline branch above, so its newlines are
            // counted here to keep later line numbers right.
            for (std::size_t j = i; j < end; ++j) {
                line += text[j] == '\n' ? 1 : 0;
            }
            // This is the closing slash; the loop's own step then moves past it.
            i = end + 1;
        } else if (text[i] == '"') {
            // Stopping at a newline as well as a quote keeps a string on one line, so a missing
            // quote is reported where it happened and not at some later string.
            const std::size_t end = text.find_first_of("\"\n", i + 1);
            if (end == std::string_view::npos || text[end] != '"') {
                fail(line, "the string has no closing '\"'");
            }
            strings.push_back({std::string(text.substr(i + 1, end - i - 1)), line});
            i = end;
        }
    }
    return strings;
}

struct Values {
    int width = 0;
    int height = 0;
    int colours = 0;
    int charsPerPixel = 0;
};

// Digits only, so a sign is refused and no value can be negative.
bool isInteger(const std::string& token) {
    return !token.empty() && token.find_first_not_of("0123456789") == std::string::npos;
}

// "width height colours characters-per-pixel", perhaps with the hot spot's x and y.
Values values(const SourceString& line) {
    std::istringstream in(line.text);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) {
        tokens.push_back(token);
    }
    for (const std::string& token : tokens) {
        // Tested before the number check, which would refuse the word too but with a less helpful
        // message.
        if (token == "XPMEXT") {
            fail(line.line, "extensions are not supported");
        }
        // Six digits keep std::stoi within range, and also the later sum of lines: 1 + 999999 +
        // 999999 still fits an int.
        if (!isInteger(token) || token.size() > 6) {
            fail(line.line, "the values must be whole numbers below a million");
        }
    }
    // Six values mean that a hot spot is present; it is checked like the others but not kept.
    if (tokens.size() != 4 && tokens.size() != 6) {
        fail(line.line, "the values must be the width, height, colours and characters per pixel");
    }
    const Values result{std::stoi(tokens[0]), std::stoi(tokens[1]), std::stoi(tokens[2]),
                        std::stoi(tokens[3])};
    // A width or height of 0 passes. A code length of 0 must not, because the loop over a row
    // advances by it and would never end.
    if (result.colours < 1 || result.charsPerPixel < 1) {
        fail(line.line, "an image needs a colour and a character per pixel");
    }
    return result;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool isNone(const std::string& value) {
    const std::string none = "none";
    if (value.size() != none.size()) {
        return false;
    }
    for (std::size_t i = 0; i < none.size(); ++i) {
        // The cast matters because std::tolower is undefined for a negative char other than EOF.
        if (std::tolower(static_cast<unsigned char>(value[i])) != none[i]) {
            return false;
        }
    }
    return true;
}

// "#RGB" or "#RRGGBB" as an opaque pixel, or "None".
std::uint32_t colourValue(const std::string& value, int line) {
    if (isNone(value)) {
        return kTransparent;
    }
    // The digits without the '#'; an empty value is kept from wrapping round to a huge count.
    const std::size_t digits = value.empty() ? 0 : value.size() - 1;
    if (value.empty() || value[0] != '#' || (digits != 3 && digits != 6)) {
        fail(line, "the colour '" + value + "' is not #RGB, #RRGGBB or None");
    }
    const int perChannel = static_cast<int>(digits / 3);
    std::uint32_t pixel = kOpaque;
    for (int channel = 0; channel < 3; ++channel) {
        int level = 0;
        for (int i = 0; i < perChannel; ++i) {
            // In "#8040C0" the green channel (1) starts at index 1 + 1 * 2 = 3, and its digits 4
            // and 0 give 4 * 16 + 0 = 64.
            const int digit = hexDigit(value[1 + channel * perChannel + i]);
            if (digit < 0) {
                fail(line, "the colour '" + value + "' is not #RGB, #RRGGBB or None");
            }
            level = level * 16 + digit;
        }
        // One hexadecimal digit stands for a level of 0 to 15 in steps of 17.
        level = perChannel == 1 ? level * 17 : level;
        // Red moves up by 16 bits, green by 8 and blue by 0. "#F80" has the levels 255, 136 and 0
        // and becomes 0xFFFF8800.
        pixel |= static_cast<std::uint32_t>(level) << (8 * (2 - channel));
    }
    return pixel;
}

// "<code> c <colour>", other keys (m, g, g4, s) beside it ignored.
std::pair<std::string, std::uint32_t> colour(const SourceString& line, int charsPerPixel) {
    const auto codeLength = static_cast<std::size_t>(charsPerPixel);
    if (line.text.size() < codeLength) {
        fail(line.line, "the colour line is shorter than a pixel's code");
    }
    // The code is cut off by length and not by spaces, since a space may be part of a code. Only
    // the rest is split into pairs of key and value.
    std::istringstream in(line.text.substr(codeLength));
    std::string key;
    std::string value;
    while (in >> key >> value) {
        if (key == "c") {
            return {line.text.substr(0, codeLength), colourValue(value, line.line)};
        }
    }
    fail(line.line, "the colour line has no 'c' colour");
}

} // namespace

Picture decodeXpm(std::string_view text) {
    if (!text.starts_with(kMagic)) {
        fail(1, "an XPM image begins with '/* XPM */'");
    }
    const std::vector<SourceString> strings = sourceStrings(text);
    if (strings.empty()) {
        fail(1, "the image has no values line");
    }
    const Values size = values(strings.front());
    // An image of 16 rows and 3 colours needs 1 + 3 + 16 = 20 strings. The exact match is what
    // makes the indexing below stay in range.
    const auto lines = static_cast<std::size_t>(1 + size.colours + size.height);
    if (strings.size() != lines) {
        fail(strings.back().line,
             "the image must have " + std::to_string(lines) + " lines: values, colours and rows");
    }
    std::map<std::string, std::uint32_t> palette;
    for (int i = 1; i <= size.colours; ++i) {
        auto entry = colour(strings[static_cast<std::size_t>(i)], size.charsPerPixel);
        // insert leaves an existing entry alone and reports false, which shows that a code was
        // defined twice.
        if (!palette.insert(entry).second) {
            fail(strings[static_cast<std::size_t>(i)].line,
                 "the code '" + entry.first + "' has two colours");
        }
    }
    Picture picture{size.width, size.height, {}};
    const auto codeLength = static_cast<std::size_t>(size.charsPerPixel);
    for (auto row = strings.begin() + 1 + size.colours; row != strings.end(); ++row) {
        // With the exact length each substr below yields a full code: 16 pixels of 2 characters
        // need 32.
        if (row->text.size() != codeLength * static_cast<std::size_t>(size.width)) {
            fail(row->line, "the row must have " + std::to_string(size.width) + " pixels");
        }
        for (std::size_t x = 0; x < row->text.size(); x += codeLength) {
            const auto found = palette.find(row->text.substr(x, codeLength));
            if (found == palette.end()) {
                fail(row->line,
                     "the pixel '" + row->text.substr(x, codeLength) + "' has no colour");
            }
            // Pixels are appended row by row from the top, so pixel (x, y) ends up at y * width +
            // x.
            picture.pixels.push_back(found->second);
        }
    }
    return picture;
}

} // namespace graphics
