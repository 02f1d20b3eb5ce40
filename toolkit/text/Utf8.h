#pragma once

#include <string>
#include <string_view>

// UTF-8, as the program's texts are held everywhere.
namespace text {

void appendUtf8(std::string& out, char32_t code);

// Takes one code point off the front of non-empty UTF-8 text; throws std::invalid_argument for
// bytes that are not UTF-8.
char32_t takeCodePoint(std::string_view& text);

} // namespace text
