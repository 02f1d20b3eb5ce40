/*
 * Converts registry file text between its stored encoding and UTF-8, in both directions. Decoding
 * picks the encoding from the first bytes and returns it with the text; handing that same encoding
 * back when encoding restores the byte-order mark or code page the file came with. Malformed
 * UTF-16 decodes to nothing, whereas encoding throws std::invalid_argument for a character that
 * the target encoding cannot hold.
 */
#include "toolkit/registry/TextEncoding.h"

#include "toolkit/text/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace registry {

namespace {

using text::appendUtf8;
using text::takeCodePoint;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
// Text that starts with this header and has no byte-order mark is taken as Windows-1252.
constexpr std::string_view kOldHeader = "REGEDIT4";

constexpr char32_t kHighSurrogateFirst = 0xD800;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kSurrogateEnd = 0xE000;
constexpr char32_t kSupplementaryFirst = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogatePayload = 0x3FF;
constexpr int kByteBits = 8;
constexpr unsigned kByteMask = 0xFF;

bool isHighSurrogate(char32_t unit) {
    return unit >= kHighSurrogateFirst && unit < kLowSurrogateFirst;
}
bool isLowSurrogate(char32_t unit) {
    return unit >= kLowSurrogateFirst && unit < kSurrogateEnd;
}

// Reads UTF-16LE code units one at a time.
class Utf16LeReader {
public:
    explicit Utf16LeReader(std::string_view bytes) : bytes_(bytes) {}

    bool atEnd() const { return position_ == bytes_.size(); }

    // Needs two bytes left: callers test atEnd first, and utf16LeToUtf8 refuses odd lengths before
    // it makes a reader.
    char32_t nextUnit() {
        const auto low = static_cast<std::uint8_t>(bytes_[position_]);
        const auto high = static_cast<std::uint8_t>(bytes_[position_ + 1]);
        position_ += 2;
        return static_cast<char32_t>(low | (high << kByteBits));
    }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

std::optional<std::string> utf16LeToUtf8(std::string_view bytes) {
    if (bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string text;
    Utf16LeReader reader(bytes);
    while (!reader.atEnd()) {
        char32_t code = reader.nextUnit();
        // The high-surrogate branch consumes the low half of a pair, so a low surrogate seen here
        // has no partner.
        if (isLowSurrogate(code)) {
            return std::nullopt;
        }
        if (isHighSurrogate(code)) {
            // A high surrogate as the last unit gets 0 for its partner, which fails the next test
            // like any other wrong unit.
            const char32_t low = reader.atEnd() ? 0 : reader.nextUnit();
            if (!isLowSurrogate(low)) {
                return std::nullopt;
            }
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            code = kSupplementaryFirst + ((code - kHighSurrogateFirst) << kSurrogateBits) +
                   (low - kLowSurrogateFirst);
        }
        appendUtf8(text, code);
    }
    return text;
}

// Writes the low byte first, so 0x20AC becomes AC 20, the order nextUnit reads.
void appendUtf16LeUnit(std::string& out, char32_t unit) {
    out.push_back(static_cast<char>(unit & kByteMask));
    out.push_back(static_cast<char>((unit >> kByteBits) & kByteMask));
}

// Starts with the byte-order mark, so empty text still yields two bytes and the result is
// recognised as UTF-16LE when decoded again.
std::string utf8ToUtf16Le(std::string_view text) {
    std::string bytes(kUtf16LeBom);
    while (!text.empty()) {
        // The loop ends because takeCodePoint shortens the view; nothing else here does.
        const char32_t code = takeCodePoint(text);
        // A surrogate code point written as a single unit would be read back as half of a pair,
        // and anything above 0x10FFFF does not fit the twenty bits that a pair carries.
        if ((code >= kHighSurrogateFirst && code < kSurrogateEnd) || code > kLastCodePoint) {
            throw std::invalid_argument("not a character UTF-16 can hold");
        }
        if (code < kSupplementaryFirst) {
            appendUtf16LeUnit(bytes, code);
        } else {
            // The reverse of the decoding sum: 0x1F600 leaves the offset 0xF600, whose upper ten
            // bits give D83D and lower ten DE00.
            const char32_t offset = code - kSupplementaryFirst;
            appendUtf16LeUnit(bytes, kHighSurrogateFirst + (offset >> kSurrogateBits));
            appendUtf16LeUnit(bytes, kLowSurrogateFirst + (offset & kSurrogatePayload));
        }
    }
    return bytes;
}

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F. The five bytes it leaves undefined
// stand for the control characters of the same number, so that every byte reads and writes back
// as itself.
constexpr char32_t kWindows1252First = 0x80;
// Entry i is the code point of byte 0x80 + i, so the order and the count of 32 must stay as they
// are.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
// 0x80 + 32 = 0xA0, the first byte above the table that again equals its code point.
constexpr char32_t kWindows1252AfterHigh = kWindows1252First + kWindows1252High.size();
constexpr char32_t kLatin1End = 0x100;

char32_t fromWindows1252(std::uint8_t byte) {
    if (byte >= kWindows1252First && byte < kWindows1252AfterHigh) {
        return kWindows1252High[byte - kWindows1252First];
    }
    return byte;
}

// Codes below 0x80 and from 0xA0 to 0xFF are their own byte; the rest must be in the table, where
// the position gives the byte. 0x20AC is entry 0 and becomes 0x80, while U+0080 is not listed and
// throws.
char toWindows1252(char32_t code) {
    if (code < kWindows1252First || (code >= kWindows1252AfterHigh && code < kLatin1End)) {
        return static_cast<char>(code);
    }
    const auto found = std::ranges::find(kWindows1252High, code);
    if (found == kWindows1252High.end()) {
        throw std::invalid_argument("not a character Windows-1252 can hold");
    }
    return static_cast<char>(kWindows1252First + (found - kWindows1252High.begin()));
}

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        // The cast to an unsigned byte comes first, since a plain char may be signed and would
        // turn 0x80 and above into negative numbers.
        appendUtf8(text, fromWindows1252(static_cast<std::uint8_t>(byte)));
    }
    return text;
}

// One character outside Windows-1252 makes the whole conversion throw, so no partly converted text
// is returned.
std::string utf8ToWindows1252(std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        bytes.push_back(toWindows1252(takeCodePoint(text)));
    }
    return bytes;
}

} // namespace

// Both byte-order marks are tested before the old header, so a marked text that begins with
// REGEDIT4 keeps its Unicode encoding.
std::optional<DecodedText> decodeRegFileText(std::string_view bytes) {
    if (bytes.starts_with(kUtf16LeBom)) {
        auto text = utf16LeToUtf8(bytes.substr(kUtf16LeBom.size()));
        if (!text) {
            return std::nullopt;
        }
        return DecodedText{std::move(*text), TextEncoding::Utf16LeWithBom};
    }
    if (bytes.starts_with(kUtf8Bom)) {
        return DecodedText{std::string(bytes.substr(kUtf8Bom.size())), TextEncoding::Utf8WithBom};
    }
    if (bytes.starts_with(kOldHeader)) {
        // The header stays in the text; it is plain ASCII and converts to itself.
        return DecodedText{windows1252ToUtf8(bytes), TextEncoding::Windows1252};
    }
    return DecodedText{std::string(bytes), TextEncoding::Utf8};
}

// Expects text without a byte-order mark, as decoding returns it, because the two marked encodings
// add their own.
std::string encodeRegFileText(std::string_view text, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8WithBom:
        return std::string(kUtf8Bom) + std::string(text);
    case TextEncoding::Utf16LeWithBom:
        return utf8ToUtf16Le(text);
    case TextEncoding::Windows1252:
        return utf8ToWindows1252(text);
    case TextEncoding::Utf8:
        break;
    }
    // Plain UTF-8 leaves the switch and is copied unchanged.
    return std::string(text);
}

} // namespace registry
