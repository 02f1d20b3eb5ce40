#include "toolkit/registry/RegFileParser.h"

#include "toolkit/registry/CaseInsensitive.h"
#include "toolkit/registry/KeyPath.h"
#include "toolkit/registry/RegFileData.h"
#include "toolkit/registry/RegFileSyntax.h"
#include "toolkit/registry/TextEncoding.h"

#include <algorithm>
#include <string>
#include <utility>

namespace registry {

namespace {

using namespace syntax;
using Kind = RegFileSection::Kind;

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kHexData = "hex";
constexpr std::string_view kValueDeletion = "-";
constexpr std::string_view kLineBreaks = "\r\n";
constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kLf = "\n";
constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';

std::string_view withoutLeadingBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view withoutTrailingBlanks(std::string_view text) {
    const auto last = text.find_last_not_of(kBlanks);
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string_view trimmed(std::string_view text) {
    return withoutTrailingBlanks(withoutLeadingBlanks(text));
}

bool isHeader(std::string_view line) {
    return line == kHeader || line == kOldHeader;
}

bool isOtherRoot(std::string_view root) {
    return std::ranges::any_of(
        kOtherRootKeys, [root](std::string_view other) { return equalIgnoringCase(root, other); });
}

struct KeyLine {
    Kind kind = Kind::Key;
    std::string path;
};

// [ROOT\path] or [-ROOT\path]; the root alone stands for its top.
std::optional<KeyLine> parseKeyLine(std::string_view line) {
    if (line.size() < 2 || line.back() != kKeyClose) {
        return std::nullopt;
    }
    std::string_view full = line.substr(1, line.size() - 2);
    const bool deletion = full.starts_with(kDeletion);
    if (deletion) {
        full.remove_prefix(1);
    }
    const auto separator = full.find(kPathSeparator);
    const std::string_view root = full.substr(0, separator);
    const std::string_view path =
        separator == std::string_view::npos ? std::string_view{} : full.substr(separator + 1);
    if ((separator != std::string_view::npos && path.empty()) || !isValidKeyPath(path)) {
        return std::nullopt;
    }
    if (equalIgnoringCase(root, kRootKey)) {
        return KeyLine{deletion ? Kind::KeyDeletion : Kind::Key, std::string(path)};
    }
    if (isOtherRoot(root)) {
        return KeyLine{Kind::OtherRoot, {}};
    }
    return std::nullopt;
}

// One line of the text: where it starts, what it says, and its end as it was read.
struct Line {
    std::size_t start = 0;
    std::string_view content;
    std::string_view end; // "\r\n", "\n", or empty for a last line without one
};

class LineSource {
public:
    explicit LineSource(std::string_view text) : text_(text) {}

    std::optional<Line> next() {
        if (position_ == text_.size()) {
            return std::nullopt;
        }
        const std::size_t start = position_;
        const auto feed = text_.find(kLineFeed, start);
        position_ = feed == std::string_view::npos ? text_.size() : feed + 1;
        std::size_t contentEnd = feed == std::string_view::npos ? text_.size() : feed;
        if (contentEnd > start && text_[contentEnd - 1] == kCarriageReturn) {
            --contentEnd;
        }
        return Line{start, text_.substr(start, contentEnd - start),
                    text_.substr(contentEnd, position_ - contentEnd)};
    }

    std::size_t position() const { return position_; }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// Reads the lines into the keys they leave below HKEY_CURRENT_USER, applying deletions in file
// order, and cuts the text into its sections for a rewrite that keeps what it does not change.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text), lines_(text) {}

    std::optional<RegistryDocument> parse(TextEncoding encoding) {
        const auto header = lines_.next();
        if (!header || !isHeader(trimmed(header->content))) {
            return std::nullopt;
        }
        layout_.encoding = encoding;
        layout_.lineEnd = std::string(header->end == kCrLf ? kCrLf : kLf);
        bodyEnd_ = lines_.position();
        while (const auto line = lines_.next()) {
            if (!parseLine(*line)) {
                return std::nullopt;
            }
        }
        closeSection(text_.size());
        document_.setReadLayout(std::move(layout_));
        return std::move(document_);
    }

private:
    bool parseLine(const Line& line) {
        const std::string_view content = trimmed(line.content);
        if (content.empty() || content.front() == kComment) {
            return true;
        }
        if (content.front() == kKeyOpen) {
            return startSection(line, content);
        }
        if (section_.kind == Kind::Header) {
            return false;
        }
        std::optional<std::string> name = parseValueLine(line);
        if (!name) {
            return false;
        }
        bodyEnd_ = lines_.position();
        section_.valueLines.push_back(
            {line.start - sectionStart_, bodyEnd_ - sectionStart_, std::move(*name)});
        return true;
    }

    bool startSection(const Line& line, std::string_view content) {
        auto key = parseKeyLine(content);
        if (!key) {
            return false;
        }
        closeSection(line.start);
        section_ = RegFileSection{key->kind, std::move(key->path), {}, {}, {}, {}};
        sectionStart_ = line.start;
        bodyEnd_ = lines_.position();
        section_.keyLineLength = bodyEnd_ - sectionStart_;
        if (section_.kind == Kind::Key) {
            document_.listKey(section_.path);
        } else if (section_.kind == Kind::KeyDeletion) {
            document_.removeKey(section_.path);
        }
        return true;
    }

    void closeSection(std::size_t end) {
        section_.body = text_.substr(sectionStart_, bodyEnd_ - sectionStart_);
        section_.trailer = text_.substr(bodyEnd_, end - bodyEnd_);
        layout_.sections.push_back(std::move(section_));
    }

    // Only the values of a key below HKEY_CURRENT_USER count; the others need only be sound.
    // The value's name, or nothing when the line does not parse.
    std::optional<std::string> parseValueLine(const Line& line) {
        std::string_view rest = withoutLeadingBlanks(line.content);
        auto name = takeName(rest);
        if (!name || !rest.starts_with(kAssign)) {
            return std::nullopt;
        }
        rest.remove_prefix(1);
        if (withoutTrailingBlanks(rest) == kValueDeletion) {
            if (section_.kind == Kind::Key) {
                document_.removeValue(section_.path, *name);
            }
            return name;
        }
        auto value = rest.starts_with(kQuote) ? takeStringData(rest, line.end)
                                              : takeNonStringData(withoutTrailingBlanks(rest));
        if (!value) {
            return std::nullopt;
        }
        if (section_.kind == Kind::Key) {
            value->name = *name;
            document_.listValue(section_.path, std::move(*value));
        }
        return name;
    }

    // A name with a line break in it could never be written back on its line, so the file is
    // refused as a whole like any other line that does not parse.
    std::optional<std::string> takeName(std::string_view& rest) {
        if (rest.starts_with(kDefaultValueName)) {
            rest.remove_prefix(1);
            return std::string();
        }
        auto name = takeQuoted(rest, {});
        if (name && name->find_first_of(kLineBreaks) != std::string::npos) {
            return std::nullopt;
        }
        return name;
    }

    std::optional<RegistryValue> takeStringData(std::string_view& rest, std::string_view end) {
        auto text = takeQuoted(rest, end);
        if (!text || !trimmed(rest).empty()) {
            return std::nullopt;
        }
        return stringValue({}, *text);
    }

    // Takes a quoted, escaped text off the front of `rest`. The editor writes a line break inside
    // a string as it is, so a text not closed on its line goes on over the next, the line end as
    // read becoming part of it; with no `end` it must close on its line.
    std::optional<std::string> takeQuoted(std::string_view& rest, std::string_view end) {
        std::string text;
        for (std::size_t i = 1;; i = 0) {
            for (; i < rest.size(); ++i) {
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
            const auto next = end.empty() ? std::nullopt : lines_.next();
            if (!next) {
                return std::nullopt;
            }
            text += end;
            rest = next->content;
            end = next->end;
        }
    }

    std::optional<RegistryValue> takeNonStringData(std::string_view data) {
        const auto joined = joinContinuations(data);
        return joined ? parseNonStringData(*joined) : std::nullopt;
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
            joined += trimmed(next->content);
        }
        return joined;
    }

    std::string_view text_;
    LineSource lines_;
    RegistryDocument document_;
    RegFileLayout layout_;
    RegFileSection section_;
    std::size_t sectionStart_ = 0;
    std::size_t bodyEnd_ = 0;
};

} // namespace

std::optional<RegistryDocument> parseRegFile(std::string_view fileBytes) {
    const auto decoded = decodeRegFileText(fileBytes);
    if (!decoded) {
        return std::nullopt;
    }
    return Parser(decoded->text).parse(decoded->encoding);
}

} // namespace registry
