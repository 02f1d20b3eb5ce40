/*
 * Converts between code points and UTF-8 bytes, one code point per call. Both directions first
 * settle the number of continuation bytes, 0 to 3, which then picks the lead byte's mark and
 * bounds the loop over the rest. appendUtf8 writes to the end of a string, while takeCodePoint
 * shortens the view it is given, so a caller can repeat it until the view is empty.
 */
#include "toolkit/text/Utf8.h"

#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace text {
namespace {

constexpr unsigned kByteMask = 0xFF;

// UTF-8: a lead byte carrying the count of continuation bytes, each of which carries six bits.
constexpr char32_t kContinuationStarts[] = {0x80, 0x800, 0x10000};
// Marks and masks share one index, the number of continuation bytes, so the two tables must stay
// in step.
constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
constexpr unsigned kLeadMasks[] = {0x80, 0xE0, 0xF0, 0xF8};
constexpr unsigned kContinuationMark = 0x80;
constexpr unsigned kContinuationMask = 0xC0;
constexpr unsigned kPayloadMask = 0x3F;
constexpr int kPayloadBits = 6;

} // namespace

void appendUtf8(std::string& out, char32_t code) {
    std::size_t continuations = 0;
    while (continuations < std::size(kContinuationStarts) &&
           code >= kContinuationStarts[continuations]) {
        ++continuations;
    }
    // U+20AC passes 0x80 and 0x800, so it takes two continuations and 12 payload bits: E0 | 2
    // gives E2, then 82 and AC follow.
    const int payloadBits = static_cast<int>(continuations) * kPayloadBits;
    out.push_back(static_cast<char>(kLeadMarks[continuations] | (code >> payloadBits)));
    for (int shift = payloadBits - kPayloadBits; shift >= 0; shift -= kPayloadBits) {
        out.push_back(static_cast<char>(kContinuationMark | ((code >> shift) & kPayloadMask)));
    }
}

char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    std::size_t continuations = 0;
    while (continuations < std::size(kLeadMarks) &&
           (lead & kLeadMasks[continuations]) != kLeadMarks[continuations]) {
        ++continuations;
    }
    // The index runs off the table for a byte such as 0x80 that cannot lead; the second test
    // catches a sequence cut short before text[i] reads past the end.
    if (continuations == std::size(kLeadMarks) || continuations >= text.size()) {
        throw std::invalid_argument("not UTF-8");
    }
    char32_t code = lead & ~kLeadMasks[continuations] & kByteMask;
    for (std::size_t i = 1; i <= continuations; ++i) {
        const auto next = static_cast<std::uint8_t>(text[i]);
        if ((next & kContinuationMask) != kContinuationMark) {
            throw std::invalid_argument("not UTF-8");
        }
        code = (code << kPayloadBits) | (next & kPayloadMask);
    }
    // The view moves only after the whole sequence has been read, so a throw leaves it unchanged.
    text.remove_prefix(continuations + 1);
    return code;
}

} // namespace text
