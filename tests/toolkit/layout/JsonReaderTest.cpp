/*
 * Feeds JSON texts to readJson and checks what comes back. Accepted texts are turned into one line
 * again by describe and compared as strings, which covers kinds, order of members and nesting in
 * one comparison. Refused texts must throw an Exception whose message gives the source name, the
 * line and the problem. The nesting limit is pinned from both sides: 64 arrays in each other are
 * read, 65 are refused.
 */
#include "toolkit/layout/JsonReader.h"

#include "toolkit/core/Exception.h"

#include <gtest/gtest.h>
#include <string>

using toolkit::layout::JsonValue;
using toolkit::layout::readJson;

namespace {

// The value in one line of JSON again, strings with their bytes as they are.
std::string describe(const JsonValue& value) {
    // The kinds are asked for one after the other, and a value that is none of the earlier ones is
    // taken for an object, so a new kind needs its own branch before the last loop.
    if (value.isNull()) {
        return "null";
    }
    if (value.isBoolean()) {
        return value.boolean() ? "true" : "false";
    }
    if (value.isInteger()) {
        return std::to_string(value.integer());
    }
    if (value.isString()) {
        // Nothing is escaped again, so the expected texts hold the decoded bytes: a quote inside
        // the string stands there bare.
        return '"' + value.string() + '"';
    }
    std::string text;
    if (value.isArray()) {
        for (const JsonValue& element : value.array()) {
            // An empty text marks the first element. This works because no description is empty:
            // even an empty string gives its two quotes.
            text += (text.empty() ? "" : ",") + describe(element);
        }
        return '[' + text + ']';
    }
    for (const auto& [key, member] : value.members()) {
        text += (text.empty() ? "\"" : ",\"") + key + "\":" + describe(member);
    }
    return '{' + text + '}';
}

TEST(JsonReader, ReadsEveryKindOfValue) {
    using namespace std::string_literals;
    const std::string deepest = std::string(64, '[') + std::string(64, ']');
    const std::pair<std::string, std::string> cases[] = {
        {"{}", "{}"},
        {" [ 1 , -2,0 ]\n", "[1,-2,0]"},
        {"{\"b\": true, \"a\": false, \"c\": null}", "{\"b\":true,\"a\":false,\"c\":null}"},
        {"{\"a\":{\"b\":[[],{}]}}", "{\"a\":{\"b\":[[],{}]}}"},
        {"9223372036854775807", "9223372036854775807"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"-0", "0"},
        {R"("\"\\\/\b\f\n\r\t")", "\"\"\\/\b\f\n\r\t\""},
        {R"("\u00e9\u20AC")", "\"\xc3\xa9\xe2\x82\xac\""},
        {R"("\ud83d\ude00 \uD83D\uDE00")", "\"\xf0\x9f\x98\x80 \xf0\x9f\x98\x80\""},
        {R"("\u0000")", "\"\0\""s},
        {"\"Gr\xc3\xb6\xc3\x9f"
         "e \xe2\x82\xac\"",
         "\"Gr\xc3\xb6\xc3\x9f"
         "e \xe2\x82\xac\""},
        {"\r\n\t\"\"", "\"\""},
        {deepest, deepest},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(describe(readJson(text, "test.json")), expected) << text;
    }
}

TEST(JsonReader, ValuesKnowTheirLineAndObjectsTheirMembers) {
    const JsonValue root = readJson("{\n\"a\":\n  [\n1],\r\n\"b\": \"x\"}", "test.json");
    EXPECT_EQ(root.line(), 1);
    // An ASSERT, as the next lines dereference the pointer.
    ASSERT_NE(root.member("a"), nullptr);
    EXPECT_EQ(root.member("a")->line(), 3);
    EXPECT_EQ(root.member("a")->array().front().line(), 4);
    EXPECT_EQ(root.member("b")->line(), 5);
    EXPECT_EQ(root.member("c"), nullptr);
}

TEST(JsonReader, ABadTextNamesItsSourceLineAndProblem) {
    const std::string tooDeep = std::string(65, '[') + std::string(65, ']');
    const std::pair<std::string, std::string> cases[] = {
        {"", "line 1: a value must follow here"},
        {"  \n\n [1,\n x]", "line 4: a value must follow here"},
        {"'a'", "line 1: a value must follow here"},
        {"tru", "line 1: a value must follow here"},
        {"-", "line 1: a value must follow here"},
        {"{\"a\":1,}", "line 1: a key in double quotes must follow here"},
        {"{a:1}", "line 1: a key in double quotes must follow here"},
        {"{\"a\" 1}", "line 1: a ':' must follow the key"},
        {"[1 2]", "line 1: a ',' or ']' must follow here"},
        {"{\"a\":1\n\"b\":2}", "line 2: a ',' or '}' must follow here"},
        {"[1", "line 1: a ',' or ']' must follow here"},
        {"{\"a\":1,\"a\":2}", "line 1: the key 'a' appears twice"},
        {"1.5", "line 1: a number must be an integer"},
        {"1e3", "line 1: a number must be an integer"},
        {"01", "line 1: a number must not begin with 0"},
        {"9223372036854775808", "line 1: the number is too large"},
        {"-9223372036854775809", "line 1: the number is too large"},
        {"\"abc", "line 1: the string has no closing '\"'"},
        {"\"a\nb\"", "line 1: the string has no closing '\"'"},
        {"\"a\\", "line 1: the string has no closing '\"'"},
        {"\"\x01\"", "line 1: a control character must be escaped in a string"},
        {R"("\q")", "line 1: '\\q' is no escape of JSON"},
        {R"("\u12")", "line 1: '\\u' must have four hexadecimal digits"},
        {R"("\ud800")", "line 1: a low surrogate must follow the high one"},
        {R"("\ud800\u0041")", "line 1: a low surrogate must follow the high one"},
        {R"("\udc00")", "line 1: the low surrogate has no high one before it"},
        {"\"\xff\"", "line 1: the string is not UTF-8"},
        {"\"\xc3\"", "line 1: the string is not UTF-8"},
        {"{} {}", "line 1: the text goes on after its value"},
        {tooDeep, "line 1: the values nest too deeply"},
    };
    for (const auto& [text, problem] : cases) {
        try {
            readJson(text, "test.json");
            ADD_FAILURE() << text << " was read";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), "test.json, " + problem) << text;
        }
    }
}

} // namespace
