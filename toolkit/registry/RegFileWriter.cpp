#include "toolkit/registry/RegFileWriter.h"

#include "toolkit/registry/CaseInsensitive.h"
#include "toolkit/registry/RegFileSyntax.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

namespace registry {

namespace {

using namespace syntax;
using Kind = RegFileSection::Kind;

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kBlanksAndLineBreaks = " \t\r\n";
constexpr int kNibbleBits = 4;
constexpr std::uint32_t kNibbleMask = 0xF;
constexpr char kLineFeed = '\n';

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

// A string is written as text when its data are text with one terminator; a line break in it
// stays as it is, inside the quotes, as the registry editor writes it.
bool fitsQuotedString(std::span<const std::uint8_t> data) {
    if (data.empty() || data.back() != 0) {
        return false;
    }
    const auto text = data.first(data.size() - 1);
    return std::ranges::find(text, 0) == text.end();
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

void appendKeyLine(std::string& out, const RegistryKey& key, std::string_view lineEnd) {
    out += kKeyOpen;
    out += kRootKey;
    if (!key.path().empty()) {
        out += kPathSeparator;
        out += key.path();
    }
    out += kKeyClose;
    out += lineEnd;
}

void appendValueLine(std::string& out, const RegistryValue& value, std::string_view lineEnd) {
    appendName(out, value.name);
    out += kAssign;
    appendData(out, value);
    out += lineEnd;
}

// The key's line and its value lines, each ended with `lineEnd`.
void appendKey(std::string& out, const RegistryKey& key, std::string_view lineEnd) {
    appendKeyLine(out, key, lineEnd);
    for (const RegistryValue& value : key.values()) {
        appendValueLine(out, value, lineEnd);
    }
}

bool isBlankLine(std::string_view line) {
    return line.find_first_not_of(kBlanksAndLineBreaks) == std::string_view::npos;
}

// The comment lines of a text whose section is dropped; its blank lines go with it.
std::string commentLines(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        const auto feed = text.find(kLineFeed);
        const std::size_t length = feed == std::string_view::npos ? text.size() : feed + 1;
        if (const std::string_view line = text.substr(0, length); !isBlankLine(line)) {
            kept += line;
        }
        text.remove_prefix(length);
    }
    return kept;
}

// Calls `between` with each stretch of the body between its key line and value lines, and
// `valueLine` with each value line, in the body's order.
template <typename Between, typename ValueLine>
void walkBody(const RegFileSection& section, Between between, ValueLine valueLine) {
    const std::string_view body = section.body;
    std::size_t at = section.keyLineLength;
    for (const RegFileValueLine& line : section.valueLines) {
        between(body.substr(at, line.start - at));
        valueLine(line);
        at = line.end;
    }
    between(body.substr(at));
}

// Every comment of a dropped section, among its values and after them.
std::string commentsOf(const RegFileSection& section) {
    std::string kept;
    walkBody(
        section, [&kept](std::string_view text) { kept += commentLines(text); },
        [](const RegFileValueLine&) {});
    return kept + commentLines(section.trailer);
}

// The key in place of the section it was read from: each value on the line of its first
// mention, the blank and comment lines among them kept, new values after the last one.
void appendKeyInPlace(std::string& out, const RegistryKey& key, const RegFileSection& section,
                      std::string_view lineEnd) {
    appendKeyLine(out, key, lineEnd);
    std::unordered_set<const RegistryValue*> written;
    walkBody(
        section, [&out](std::string_view text) { out += text; },
        [&](const RegFileValueLine& line) {
            const RegistryValue* value = key.findValue(line.name);
            if (value && written.insert(value).second) {
                appendValueLine(out, *value, lineEnd);
            }
        });
    for (const RegistryValue& value : key.values()) {
        if (!written.contains(&value)) {
            appendValueLine(out, value, lineEnd);
        }
    }
}

auto sameKey(std::string_view path) {
    return [path](std::string_view other) { return equalIgnoringCase(path, other); };
}

// Writes a file's text back: unchanged sections as read, each changed key in place of its first
// section, the other sections of a changed key and its deletions dropped, so that the next start
// reads the key as written.
class LayoutWriter {
public:
    explicit LayoutWriter(const RegistryDocument& document)
        : document_(document), layout_(document.layout()) {}

    std::string text() {
        if (layout_.sections.empty()) {
            out_ += kHeader;
            out_ += layout_.lineEnd;
            out_ += layout_.lineEnd;
        }
        std::vector<std::string> written;
        for (std::size_t i = 0; i < layout_.sections.size(); ++i) {
            const RegFileSection& section = layout_.sections[i];
            const auto changed = changedKeyOf(section);
            if (!changed) {
                out_ += section.body;
                out_ += section.trailer;
            } else if (section.kind == Kind::Key && regeneratedInPlace(*changed, i) &&
                       std::ranges::none_of(written, sameKey(*changed))) {
                appendKeyInPlace(out_, keyOf(*changed), section, layout_.lineEnd);
                out_ += section.trailer;
                written.push_back(*changed);
            } else {
                out_ += commentsOf(section);
            }
        }
        for (const std::string& path : document_.changedKeys()) {
            if (std::ranges::none_of(written, sameKey(path)) && document_.findKey(path)) {
                appendAtTheEnd(keyOf(path));
            }
        }
        return std::move(out_);
    }

private:
    std::optional<std::string> changedKeyOf(const RegFileSection& section) const {
        if (section.kind != Kind::Key && section.kind != Kind::KeyDeletion) {
            return std::nullopt;
        }
        const auto& changed = document_.changedKeys();
        const auto found = std::ranges::find_if(changed, sameKey(section.path));
        return found == changed.end() ? std::nullopt : std::optional(*found);
    }

    // In place unless a later deletion of a key above it would remove it again at the next
    // start: then it goes to the end of the file, after that deletion.
    bool regeneratedInPlace(std::string_view path, std::size_t index) const {
        return std::none_of(layout_.sections.begin() + static_cast<std::ptrdiff_t>(index) + 1,
                            layout_.sections.end(), [path](const RegFileSection& later) {
                                return later.kind == Kind::KeyDeletion &&
                                       liesBelowKey(path, later.path);
                            });
    }

    static bool liesBelowKey(std::string_view path, std::string_view ancestor) {
        return ancestor.empty() ||
               (path.size() > ancestor.size() && startsWithIgnoringCase(path, ancestor) &&
                path[ancestor.size()] == kPathSeparator);
    }

    const RegistryKey& keyOf(std::string_view path) const { return *document_.findKey(path); }

    // A new key goes after a blank line, on a line of its own, and ends with a blank line.
    void appendAtTheEnd(const RegistryKey& key) {
        if (!out_.empty() && !out_.ends_with(kLineFeed)) {
            out_ += layout_.lineEnd;
        }
        if (!out_.ends_with(layout_.lineEnd + layout_.lineEnd)) {
            out_ += layout_.lineEnd;
        }
        appendKey(out_, key, layout_.lineEnd);
        out_ += layout_.lineEnd;
    }

    const RegistryDocument& document_;
    const RegFileLayout& layout_;
    std::string out_;
};

} // namespace

std::string writeRegFile(const RegistryDocument& document) {
    return encodeRegFileText(LayoutWriter(document).text(), document.layout().encoding);
}

} // namespace registry
