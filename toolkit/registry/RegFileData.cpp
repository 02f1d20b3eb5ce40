/*
 * Turns the data of a value line into a typed value, choosing the form by a prefix compared
 * without regard to case. Each form strips its prefix and relies on the same strict hex number
 * parser, and a refusal at any depth comes back as an empty optional, so a partly read value is
 * never returned.
 */
#include "toolkit/registry/RegFileData.h"

#include "toolkit/registry/CaseInsensitive.h"
#include "toolkit/registry/RegFileSyntax.h"

#include <charconv>
#include <cstdint>
#include <utility>
#include <vector>

namespace registry {

namespace {

using namespace syntax;

constexpr int kHexBase = 16;
constexpr std::size_t kByteDigits = 2;
constexpr std::size_t kTypeDigits = 8;

// Accepts one to maxDigits hex digits and nothing else: from_chars stops at the first character
// that does not fit, so "1g", "0x1" and "+1" leave ptr short of the end and are refused.
std::optional<std::uint32_t> parseHexNumber(std::string_view digits, std::size_t maxDigits) {
    std::uint32_t number = 0;
    const char* end = digits.data() + digits.size();
    if (digits.empty() || digits.size() > maxDigits ||
        std::from_chars(digits.data(), end, number, kHexBase).ptr != end) {
        return std::nullopt;
    }
    return number;
}

// Reads "0a,ff" as the bytes 10 and 255. Empty text is valid and gives no bytes, while "0a,,ff"
// fails on its empty middle piece.
std::optional<std::vector<std::uint8_t>> parseHexBytes(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    while (!text.empty()) {
        const auto separator = text.find(kByteSeparator);
        const auto byte = parseHexNumber(text.substr(0, separator), kByteDigits);
        if (!byte) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<std::uint8_t>(*byte));
        if (separator == std::string_view::npos) {
            break;
        }
        text.remove_prefix(separator + 1);
        // A separator with nothing after it would otherwise end the loop as a success, so "0a," is
        // refused here.
        if (text.empty()) {
            return std::nullopt;
        }
    }
    return bytes;
}

std::optional<RegistryValue> parseDword(std::string_view digits) {
    const auto number = parseHexNumber(digits, kDwordDigits);
    if (!number) {
        return std::nullopt;
    }
    return dwordValue({}, *number);
}

std::optional<RegistryValue> parseHex(std::uint32_t type, std::string_view text) {
    auto bytes = parseHexBytes(text);
    if (!bytes) {
        return std::nullopt;
    }
    return RegistryValue{{}, type, std::move(*bytes)};
}

std::optional<RegistryValue> parseTypedHex(std::string_view text) {
    const auto typeEnd = text.find(kTypedHexSuffix);
    if (typeEnd == std::string_view::npos) {
        return std::nullopt;
    }
    // The type is written in hex like the bytes: hex(10) means type 16.
    const auto type = parseHexNumber(text.substr(0, typeEnd), kTypeDigits);
    if (!type) {
        return std::nullopt;
    }
    return parseHex(*type, text.substr(typeEnd + kTypedHexSuffix.size()));
}

} // namespace

std::optional<RegistryValue> parseNonStringData(std::string_view data) {
    const auto after = [data](std::string_view prefix) { return data.substr(prefix.size()); };
    if (startsWithIgnoringCase(data, kDwordPrefix)) {
        return parseDword(after(kDwordPrefix));
    }
    if (startsWithIgnoringCase(data, kBinaryPrefix)) {
        return parseHex(kRegBinary, after(kBinaryPrefix));
    }
    if (startsWithIgnoringCase(data, kTypedHexPrefix)) {
        return parseTypedHex(after(kTypedHexPrefix));
    }
    return std::nullopt;
}

} // namespace registry
