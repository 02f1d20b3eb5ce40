/*
 * Converts between UTF-8 and UTF-16 in two passes, one to measure and one to fill a string of that
 * length.
 */
#include "toolkit/registry/win32/WideText.h"

#include <stdexcept>
#include <windows.h>

namespace registry {

std::wstring wideText(std::string_view utf8) {
    // The conversion call fails for a length of 0, which would be taken for invalid text below.
    if (utf8.empty()) {
        return {};
    }
    const int bytes = static_cast<int>(utf8.size());
    // The explicit byte count keeps a terminator out of the result: the two bytes of "é" give a
    // length of 1.
    const int length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), bytes, nullptr, 0);
    if (length == 0) {
        throw std::invalid_argument("not UTF-8");
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), bytes, wide.data(), length);
    return wide;
}

std::string utf8Text(std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int units = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

} // namespace registry
