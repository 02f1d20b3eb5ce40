#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace toolkit::layout {

class JsonValue;

// An object's members in the order of the text; no key appears twice.
using JsonMembers = std::vector<std::pair<std::string, JsonValue>>;
using JsonArray = std::vector<JsonValue>;

// One value of a JSON text as our reader gives it: null, true or false, an integer, a UTF-8
// string, an array or an object, with the line of the text it starts on.
class JsonValue {
public:
    using Content =
        std::variant<std::nullptr_t, bool, std::int64_t, std::string, JsonArray, JsonMembers>;

    JsonValue(Content content, int line) : content_(std::move(content)), line_(line) {}

    bool isNull() const { return holds<std::nullptr_t>(); }
    bool isBoolean() const { return holds<bool>(); }
    bool isInteger() const { return holds<std::int64_t>(); }
    bool isString() const { return holds<std::string>(); }
    bool isArray() const { return holds<JsonArray>(); }
    bool isObject() const { return holds<JsonMembers>(); }

    // Each of these is for a value of its kind only.
    bool boolean() const { return std::get<bool>(content_); }
    std::int64_t integer() const { return std::get<std::int64_t>(content_); }
    const std::string& string() const { return std::get<std::string>(content_); }
    const JsonArray& array() const { return std::get<JsonArray>(content_); }
    const JsonMembers& members() const { return std::get<JsonMembers>(content_); }

    // The member of that key of an object, or null when it has none.
    const JsonValue* member(std::string_view key) const;

    int line() const { return line_; }
    const Content& content() const { return content_; }

private:
    template <class Kind> bool holds() const { return std::holds_alternative<Kind>(content_); }

    Content content_;
    int line_;
};

} // namespace toolkit::layout
