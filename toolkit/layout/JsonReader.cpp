/*
 * Parses JSON by recursive descent in one pass, without a separate token stage. value() looks at
 * the next character and hands over to the method for that kind, while object() and array() call
 * value() again one level deeper. All of them share one position and one line counter, which only
 * move forward. The first problem ends the parse through fail(), so a caller gets a whole value or
 * an Exception.
 */
#include "toolkit/layout/JsonReader.h"

#include "toolkit/core/Exception.h"
#include "toolkit/text/Utf8.h"

#include <limits>
#include <stdexcept>

namespace toolkit::layout {
namespace {

// The outermost value has depth 0 and value() refuses depth 64, so 64 levels, 0 to 63, are
// accepted. The limit also bounds the recursion, and with it the stack that a text can use.
constexpr int kDeepestNesting = 64;

class JsonParser {
public:
    // Neither the text nor the source name is copied, so both must outlive the parser; readJson
    // uses it up within one expression.
    JsonParser(std::string_view text, const std::string& source) : text_(text), source_(source) {}

    JsonValue document() {
        // `this->` is needed because the new variable hides the method of the same name.
        JsonValue value = this->value(0);
        skipSpace();
        if (!atEnd()) {
            fail("the text goes on after its value");
        }
        return value;
    }

private:
    [[noreturn]] void fail(const std::string& problem) const {
        throw Exception(source_ + ", line " + std::to_string(line_) + ": " + problem);
    }

    bool atEnd() const { return position_ == text_.size(); }
    // The '\0' at the end matches no token, so callers can compare without testing for the end
    // first.
    char peek() const { return atEnd() ? '\0' : text_[position_]; }

    void skipSpace() {
        while (!atEnd()) {
            const char c = text_[position_];
            if (c == '\n') {
                // Line breaks are counted only here, which is enough because a string cannot hold
                // a raw one.
                ++line_;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                return;
            }
            ++position_;
        }
    }

    // Takes `c` after white space, or fails with `expected`.
    void expect(char c, const char* expected) {
        skipSpace();
        if (peek() != c) {
            fail(expected);
        }
        ++position_;
    }

    JsonValue value(int depth) {
        if (depth == kDeepestNesting) {
            fail("the values nest too deeply");
        }
        skipSpace();
        // Kept before the content is read, since an object or array may move line_ on to its
        // closing bracket.
        const int line = line_;
        switch (peek()) {
        case '{':
            return {object(depth), line};
        case '[':
            return {array(depth), line};
        case '"':
            return {string(), line};
        case 't':
            word("true");
            return {true, line};
        case 'f':
            word("false");
            return {false, line};
        case 'n':
            word("null");
            return {nullptr, line};
        default:
            // Any other character lands here as well; integer() reports it when it finds no digit.
            return {integer(), line};
        }
    }

    void word(std::string_view word) {
        // substr() shortens at the end of the text, so a cut-off "tru" simply compares unequal.
        // Letters after the word, as in "truex", are left for the caller, which finds no separator
        // or end there.
        if (text_.substr(position_, word.size()) != word) {
            fail("a value must follow here");
        }
        position_ += word.size();
    }

    JsonMembers object(int depth) {
        ++position_;
        JsonMembers members;
        // Only here may the closing brace come without a member. After a ',' the loop insists on a
        // key, so {"a":1,} fails.
        skipSpace();
        if (peek() == '}') {
            ++position_;
            return members;
        }
        do {
            skipSpace();
            if (peek() != '"') {
                fail("a key in double quotes must follow here");
            }
            std::string key = string();
            for (const auto& member : members) {
                if (member.first == key) {
                    fail("the key '" + key + "' appears twice");
                }
            }
            expect(':', "a ':' must follow the key");
            JsonValue member = value(depth + 1);
            members.emplace_back(std::move(key), std::move(member));
            // takeSeparator() does not skip white space itself.
            skipSpace();
        } while (takeSeparator('}'));
        return members;
    }

    JsonArray array(int depth) {
        ++position_;
        JsonArray values;
        skipSpace();
        if (peek() == ']') {
            ++position_;
            return values;
        }
        do {
            // After a ',' a value is required: in [1,] the ']' reaches integer(), which fails.
            values.push_back(value(depth + 1));
            skipSpace();
        } while (takeSeparator(']'));
        return values;
    }

    // After a member or an element: true at a ',', false at the closing `end`.
    bool takeSeparator(char end) {
        const char c = peek();
        if (c != ',' && c != end) {
            fail(std::string("a ',' or '") + end + "' must follow here");
        }
        ++position_;
        return c == ',';
    }

    std::int64_t integer() {
        const bool negative = peek() == '-';
        position_ += negative ? 1 : 0;
        const std::size_t first = position_;
        // Counted as negative, which reaches one further than positive.
        std::int64_t value = 0;
        while (peek() >= '0' && peek() <= '9') {
            const int digit = peek() - '0';
            // Tests before multiplying, as signed overflow is undefined. At -922337203685477580
            // the digit 8 passes and gives exactly the minimum; for the digit 9 the limit is
            // -922337203685477579, so it fails.
            if (value < (std::numeric_limits<std::int64_t>::min() + digit) / 10) {
                fail("the number is too large");
            }
            value = value * 10 - digit;
            ++position_;
        }
        if (position_ == first) {
            fail("a value must follow here");
        }
        // A lone 0 passes, also as -0, while 007 and -01 fail.
        if (text_[first] == '0' && position_ - first > 1) {
            fail("a number must not begin with 0");
        }
        if (peek() == '.' || peek() == 'e' || peek() == 'E') {
            fail("a number must be an integer");
        }
        // The minimum has no positive counterpart, so negating it below would overflow:
        // 9223372036854775808 is refused, but the same digits after a '-' are accepted.
        if (!negative && value == std::numeric_limits<std::int64_t>::min()) {
            fail("the number is too large");
        }
        return negative ? value : -value;
    }

    std::string string() {
        ++position_;
        std::string result;
        while (true) {
            if (atEnd() || peek() == '\n') {
                fail("the string has no closing '\"'");
            }
            const char c = text_[position_];
            if (c == '"') {
                ++position_;
                return result;
            }
            // Where char is signed, bytes from 0x80 up would be negative and look like control
            // characters without the cast.
            if (static_cast<unsigned char>(c) < 0x20) {
                fail("a control character must be escaped in a string");
            }
            if (c == '\\') {
                escape(result);
            } else {
                character(result);
            }
        }
    }

    // One UTF-8 character, checked, as it is.
    void character(std::string& result) {
        // takeCodePoint() shortens this copy of the view by the character it takes, and the
        // difference gives the length: for a two-byte character `rest` ends two bytes shorter, and
        // two bytes are copied.
        std::string_view rest = text_.substr(position_);
        try {
            text::takeCodePoint(rest);
        } catch (const std::invalid_argument&) {
            fail("the string is not UTF-8");
        }
        const std::size_t length = text_.size() - position_ - rest.size();
        result.append(text_.substr(position_, length));
        position_ += length;
    }

    void escape(std::string& result) {
        ++position_;
        if (atEnd()) {
            fail("the string has no closing '\"'");
        }
        // Steps past the escape letter, so that for 'u' hexUnit() starts at the first digit.
        const char c = text_[position_++];
        switch (c) {
        case '"':
        case '\\':
        case '/':
            result += c;
            return;
        case 'b':
            result += '\b';
            return;
        case 'f':
            result += '\f';
            return;
        case 'n':
            result += '\n';
            return;
        case 'r':
            result += '\r';
            return;
        case 't':
            result += '\t';
            return;
        case 'u':
            text::appendUtf8(result, escapedCodePoint());
            return;
        default:
            fail("'\\" + std::string(1, c) + "' is no escape of JSON");
        }
    }

    // After "\u": the character, from a surrogate pair when it takes two escapes.
    char32_t escapedCodePoint() {
        const char32_t first = hexUnit();
        if (first >= 0xDC00 && first <= 0xDFFF) {
            fail("the low surrogate has no high one before it");
        }
        // Outside the surrogate range a single escape is already the whole character.
        if (first < 0xD800 || first > 0xDBFF) {
            return first;
        }
        if (text_.substr(position_, 2) != "\\u") {
            fail("a low surrogate must follow the high one");
        }
        position_ += 2;
        const char32_t second = hexUnit();
        if (second < 0xDC00 || second > 0xDFFF) {
            fail("a low surrogate must follow the high one");
        }
        return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
    }

    char32_t hexUnit() {
        char32_t unit = 0;
        for (int i = 0; i < 4; ++i) {
            // At the end of the text peek() gives '\0', which is no digit, so a cut-off escape
            // fails here too.
            const int digit = hexDigit(peek());
            if (digit < 0) {
                fail("'\\u' must have four hexadecimal digits");
            }
            // The first digit weighs most: 00E9 runs through 0, 0, 14 and 14 * 16 + 9 = 233.
            unit = unit * 16 + static_cast<char32_t>(digit);
            ++position_;
        }
        return unit;
    }

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        return -1;
    }

    std::string_view text_;
    const std::string& source_;
    std::size_t position_ = 0;
    int line_ = 1;
};

} // namespace

JsonValue readJson(std::string_view text, const std::string& source) {
    return JsonParser(text, source).document();
}

} // namespace toolkit::layout
