/*
 * Compares and folds names byte by byte, changing only A to Z, so the result does not depend on
 * the locale and the bytes of non-ASCII characters must match exactly.
 */
#include "toolkit/registry/CaseInsensitive.h"

#include <algorithm>

namespace registry {

namespace {

char foldCase(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameLetter(char left, char right) {
    return foldCase(left) == foldCase(right);
}

} // namespace

bool equalIgnoringCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, sameLetter);
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // For the text "HEX:0a" and the prefix "hex:", the first four characters are compared and
    // match.
    return text.size() >= prefix.size() && equalIgnoringCase(text.substr(0, prefix.size()), prefix);
}

std::string foldedCase(std::string_view name) {
    std::string folded(name);
    std::ranges::transform(folded, folded.begin(), foldCase);
    return folded;
}

} // namespace registry
