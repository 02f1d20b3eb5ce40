#include "toolkit/registry/RegFileParser.h"

#include "toolkit/registry/CaseInsensitive.h"
#include "toolkit/registry/RegFileSyntax.h"
#include "toolkit/registry/TextDecoding.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

namespace registry {

namespace {

using namespace syntax;

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kHexData = "hex";
constexpr char kLineEnd = '\n';
constexpr char kCarriageReturn = '\r';
constexpr std::string_view kLineBreaks = "\r\n";
constexpr int kHexBase = 16;
constexpr std::size_t kByteDigits = 2;
constexpr std::size_t kTypeDigits = 8;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<std::uint32_t> parseHexNumber(std::string_view digits, std::size_t maxDigits) {
    std::uint32_t number = 0;
    const char* end = digits.data() + digits.size();
    if (digits.empty() || digits.size() > maxDigits ||
        std::from_chars(digits.data(), end, number, kHexBase).ptr != end) {
        return std::nullopt;
    }
    return number;
}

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
        if (text.empty()) {
            return std::nullopt;
        }
    }
    return bytes;
}

// Takes a quoted, escaped text off the front of `rest`.
std::optional<std::string> takeQuoted(std::string_view& rest) {
    if (rest.empty() || rest.front() != kQuote) {
        return std::nullopt;
    }
    std::string text;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        char c = rest[i];
        if (c == kQuote) {
            rest.remove_prefix(i + 1);
            return text;
        }
        if (c == kEscape) {
            c = i + 1 < rest.size() ? rest[++i] : '\0';
            if (c != kQuote && c != kEscape) {
                return std::nullopt;
            }
        }
        text += c;
    }
    return std::nullopt;
}

std::optional<std::string> parseKeyPath(std::string_view line) {
    if (line.size() < 2 || line.back() != kKeyClose) {
        return std::nullopt;
    }
    const std::string_view full = line.substr(1, line.size() - 2);
    if (equalIgnoringCase(full, kRootKey)) {
        return std::string();
    }
    if (!startsWithIgnoringCase(full, kRootKey) || full.size() == kRootKey.size() ||
        full[kRootKey.size()] != kPathSeparator) {
        return std::nullopt;
    }
    const std::string_view path = full.substr(kRootKey.size() + 1);
    if (path.empty() || !RegistryDocument::isValidKeyPath(path)) {
        return std::nullopt;
    }
    return std::string(path);
}

std::optional<RegistryValue> parseString(std::string_view data) {
    auto text = takeQuoted(data);
    if (!text || !data.empty()) {
        return std::nullopt;
    }
    return stringValue({}, *text);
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
    const auto type = parseHexNumber(text.substr(0, typeEnd), kTypeDigits);
    if (!type) {
        return std::nullopt;
    }
    return parseHex(*type, text.substr(typeEnd + kTypedHexSuffix.size()));
}

std::optional<RegistryValue> parseData(std::string_view data) {
    const auto after = [data](std::string_view prefix) { return data.substr(prefix.size()); };
    if (data.starts_with(kQuote)) {
        return parseString(data);
    }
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

// Hands out the lines of the text without their LF or CRLF ends.
class LineSource {
public:
    explicit LineSource(std::string_view text) : rest_(text) {}

    std::optional<std::string_view> next() {
        if (rest_.empty()) {
            return std::nullopt;
        }
        const auto end = rest_.find(kLineEnd);
        std::string_view line = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        if (line.ends_with(kCarriageReturn)) {
            line.remove_suffix(1);
        }
        return line;
    }

private:
    std::string_view rest_;
};

class Parser {
public:
    explicit Parser(std::string_view text) : lines_(text) {}

    std::optional<RegistryDocument> parse() {
        const auto header = lines_.next();
        if (!header || trimmed(*header) != kHeader) {
            return std::nullopt;
        }
        while (const auto line = lines_.next()) {
            if (!parseLine(trimmed(*line))) {
                return std::nullopt;
            }
        }
        return std::move(document_);
    }

private:
    bool parseLine(std::string_view line) {
        if (line.empty() || line.front() == kComment) {
            return true;
        }
        if (line.front() == kKeyOpen) {
            return parseKeyLine(line);
        }
        return currentKey_.has_value() && parseValueLine(line);
    }

    bool parseKeyLine(std::string_view line) {
        currentKey_ = parseKeyPath(line);
        if (currentKey_) {
            document_.listKey(*currentKey_);
        }
        return currentKey_.has_value();
    }

    bool parseValueLine(std::string_view line) {
        auto name = takeName(line);
        if (!name || !line.starts_with(kAssign)) {
            return false;
        }
        line.remove_prefix(1);
        const auto data = joinContinuations(line);
        auto value = data ? parseData(*data) : std::nullopt;
        if (!value) {
            return false;
        }
        value->name = std::move(*name);
        document_.setValue(*currentKey_, std::move(*value));
        return true;
    }

    // A name with a line break in it could never be written back on its line, so the file is
    // refused as a whole like any other line that does not parse.
    static std::optional<std::string> takeName(std::string_view& line) {
        if (line.starts_with(kDefaultValueName)) {
            line.remove_prefix(1);
            return std::string();
        }
        auto name = takeQuoted(line);
        if (name && name->find_first_of(kLineBreaks) != std::string::npos) {
            return std::nullopt;
        }
        return name;
    }

    // Hex data may go on over further lines, each line but the last ending in "\".
    std::optional<std::string> joinContinuations(std::string_view data) {
        std::string joined(data);
        if (!startsWithIgnoringCase(data, kHexData)) {
            return joined;
        }
        while (joined.ends_with(kContinuation)) {
            joined.pop_back();
            const auto next = lines_.next();
            if (!next) {
                return std::nullopt;
            }
            joined += trimmed(*next);
        }
        return joined;
    }

    LineSource lines_;
    RegistryDocument document_;
    std::optional<std::string> currentKey_;
};

} // namespace

std::optional<RegistryDocument> parseRegFile(std::string_view fileBytes) {
    const auto text = decodeRegFileText(fileBytes);
    if (!text) {
        return std::nullopt;
    }
    return Parser(*text).parse();
}

} // namespace registry
