#include "toolkit/registry/RegFileWriter.h"

#include "toolkit/registry/RegFileSyntax.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace registry {

namespace {

using namespace syntax;

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr int kNibbleBits = 4;
constexpr std::uint32_t kNibbleMask = 0xF;
constexpr char kLineEnd = '\n';

bool breaksLine(char c) {
    return c == '\n' || c == '\r';
}

void appendQuoted(std::string& out, std::string_view text) {
    out += kQuote;
    for (const char c : text) {
        if (c == kQuote || c == kEscape) {
            out += kEscape;
        }
        out += c;
    }
    out += kQuote;
}

void appendHex(std::string& out, std::uint32_t number, int digits) {
    for (int shift = (digits - 1) * kNibbleBits; shift >= 0; shift -= kNibbleBits) {
        out += kHexDigits[(number >> shift) & kNibbleMask];
    }
}

void appendTypeNumber(std::string& out, std::uint32_t type) {
    int digits = 1;
    while (digits < static_cast<int>(kDwordDigits) && (type >> (digits * kNibbleBits)) != 0) {
        ++digits;
    }
    appendHex(out, type, digits);
}

void appendBytes(std::string& out, std::span<const std::uint8_t> bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) {
            out += kByteSeparator;
        }
        appendHex(out, bytes[i], 2);
    }
}

// A string is written as text when its data are text with one terminator and no line break.
bool fitsQuotedString(std::span<const std::uint8_t> data) {
    if (data.empty() || data.back() != 0) {
        return false;
    }
    const auto text = data.first(data.size() - 1);
    return std::ranges::none_of(
        text, [](std::uint8_t byte) { return byte == 0 || breaksLine(static_cast<char>(byte)); });
}

std::string_view asText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void appendName(std::string& out, const std::string& name) {
    if (std::ranges::any_of(name, breaksLine)) {
        throw std::invalid_argument("a value name with a line break cannot be stored");
    }
    if (name.empty()) {
        out += kDefaultValueName;
    } else {
        appendQuoted(out, name);
    }
}

void appendData(std::string& out, const RegistryValue& value) {
    const std::span<const std::uint8_t> data = value.data;
    if (value.type == kRegDword && data.size() == kDwordBytes) {
        out += kDwordPrefix;
        appendHex(out, littleEndianNumber(data), kDwordDigits);
    } else if (value.type == kRegString && fitsQuotedString(data)) {
        appendQuoted(out, asText(data.first(data.size() - 1)));
    } else if (value.type == kRegBinary) {
        out += kBinaryPrefix;
        appendBytes(out, data);
    } else {
        out += kTypedHexPrefix;
        appendTypeNumber(out, value.type);
        out += kTypedHexSuffix;
        appendBytes(out, data);
    }
}

void appendKey(std::string& out, const RegistryKey& key) {
    out += kKeyOpen;
    out += kRootKey;
    if (!key.path.empty()) {
        out += kPathSeparator;
        out += key.path;
    }
    out += kKeyClose;
    out += kLineEnd;
    for (const RegistryValue& value : key.values) {
        appendName(out, value.name);
        out += kAssign;
        appendData(out, value);
        out += kLineEnd;
    }
    out += kLineEnd;
}

} // namespace

std::string writeRegFile(const RegistryDocument& document) {
    std::string out(kHeader);
    out += kLineEnd;
    out += kLineEnd;
    for (const RegistryKey& key : document.keys()) {
        appendKey(out, key);
    }
    return out;
}

} // namespace registry
