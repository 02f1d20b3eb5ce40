/*
 * Turns the raw bytes of a registry file into UTF-8 text, choosing the path by the byte-order
 * mark. UTF-16LE input is read unit by unit, surrogate pairs are joined into one code point, and
 * each code point is appended as UTF-8. Other input is copied without conversion, less its mark if
 * it has one.
 */
#include "toolkit/registry/TextDecoding.h"

#include <cstdint>
#include <iterator>

namespace registry {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";

constexpr char32_t kHighSurrogateFirst = 0xD800;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kSurrogateEnd = 0xE000;
constexpr char32_t kSupplementaryFirst = 0x10000;
constexpr int kSurrogateBits = 10;

bool isHighSurrogate(char32_t unit) {
    return unit >= kHighSurrogateFirst && unit < kLowSurrogateFirst;
}
bool isLowSurrogate(char32_t unit) {
    return unit >= kLowSurrogateFirst && unit < kSurrogateEnd;
}

// UTF-8: a lead byte carrying the count of continuation bytes, each of which carries six bits.
constexpr char32_t kContinuationStarts[] = {0x80, 0x800, kSupplementaryFirst};
// Indexed by the number of continuation bytes, 0 to 3.
constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
constexpr unsigned kContinuationMark = 0x80;
constexpr unsigned kPayloadMask = 0x3F;
constexpr int kPayloadBits = 6;

void appendUtf8(std::string& out, char32_t code) {
    std::size_t continuations = 0;
    // Each threshold reached adds a continuation byte: 0x20AC passes 0x80 and 0x800 but not
    // 0x10000, so it gets two.
    while (continuations < std::size(kContinuationStarts) &&
           code >= kContinuationStarts[continuations]) {
        ++continuations;
    }
    const int payloadBits = static_cast<int>(continuations) * kPayloadBits;
    // The lead byte takes the bits left above the continuation payloads; 0x20AC becomes E2 82 AC.
    out.push_back(static_cast<char>(kLeadMarks[continuations] | (code >> payloadBits)));
    for (int shift = payloadBits - kPayloadBits; shift >= 0; shift -= kPayloadBits) {
        out.push_back(static_cast<char>(kContinuationMark | ((code >> shift) & kPayloadMask)));
    }
}

// Reads UTF-16LE code units one at a time.
class Utf16LeReader {
public:
    explicit Utf16LeReader(std::string_view bytes) : bytes_(bytes) {}

    bool atEnd() const { return position_ == bytes_.size(); }

    // Reads two bytes unchecked, so the caller must test atEnd first and the byte count must be
    // even.
    char32_t nextUnit() {
        const auto low = static_cast<std::uint8_t>(bytes_[position_]);
        const auto high = static_cast<std::uint8_t>(bytes_[position_ + 1]);
        position_ += 2;
        return static_cast<char32_t>(low | (high << 8));
    }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

std::optional<std::string> utf16LeToUtf8(std::string_view bytes) {
    // An odd count would also let the reader step past the end without atEnd ever being true.
    if (bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string text;
    Utf16LeReader reader(bytes);
    while (!reader.atEnd()) {
        char32_t code = reader.nextUnit();
        // A low surrogate is valid just after a high one, and that case is consumed below, so one
        // met here is unpaired.
        if (isLowSurrogate(code)) {
            return std::nullopt;
        }
        if (isHighSurrogate(code)) {
            // At the end of the input 0 stands in for the missing unit; it is no low surrogate, so
            // the text is refused by the same test.
            const char32_t low = reader.atEnd() ? 0 : reader.nextUnit();
            if (!isLowSurrogate(low)) {
                return std::nullopt;
            }
            // Each half carries ten bits above 0x10000: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            code = kSupplementaryFirst + ((code - kHighSurrogateFirst) << kSurrogateBits) +
                   (low - kLowSurrogateFirst);
        }
        appendUtf8(text, code);
    }
    return text;
}

} // namespace

std::optional<std::string> decodeRegFileText(std::string_view bytes) {
    if (bytes.starts_with(kUtf16LeBom)) {
        return utf16LeToUtf8(bytes.substr(kUtf16LeBom.size()));
    }
    if (bytes.starts_with(kUtf8Bom)) {
        bytes.remove_prefix(kUtf8Bom.size());
    }
    return std::string(bytes);
}

} // namespace registry
