#pragma once

#include "toolkit/layout/JsonValue.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace toolkit::layout {

// One object of a layout file, read property by property. Every read marks its key; finish()
// rejects the keys nobody read, so a misspelt or unsupported property is an error, not a
// silent default. Errors name the layout and the component. Captions are translated in the
// context of the form the layout builds, which every object of the layout shares.
class LayoutObject {
public:
    // `object` is an object of `document`, which every object read from it shares.
    LayoutObject(std::shared_ptr<const JsonValue> document, const JsonValue& object,
                 std::string context, std::string translationContext);

    const std::string& context() const { return context_; }
    bool has(const std::string& key) const { return object_->member(key) != nullptr; }

    std::string text(const std::string& key);
    std::optional<std::string> optionalText(const std::string& key);
    // A text shown to the user, in the user's language; as written when the object says
    // "Translatable": false (a name, an address).
    std::optional<std::string> optionalCaption(const std::string& key);
    std::string caption(const std::string& key);
    int integer(const std::string& key);
    std::optional<int> optionalInteger(const std::string& key);
    bool boolean(const std::string& key, bool fallback);
    std::vector<std::string> texts(const std::string& key);
    std::optional<LayoutObject> optionalObject(const std::string& key);
    // The objects of an array property, each named in errors by its "name".
    std::vector<LayoutObject> objects(const std::string& key);

    // The value of a property that names one of a fixed set of choices.
    template <class Value>
    Value choice(const std::string& key, const std::vector<std::pair<std::string, Value>>& choices,
                 Value fallback) {
        const std::optional<std::string> name = optionalText(key);
        if (!name) {
            return fallback;
        }
        for (const auto& [choiceName, value] : choices) {
            if (choiceName == *name) {
                return value;
            }
        }
        failKey(key, "cannot be '" + *name + "'");
    }

    // Rejects every property that was not read, the first in alphabetical order.
    void finish() const;

    [[noreturn]] void fail(const std::string& problem) const;

private:
    const JsonValue* take(const std::string& key);
    // Fails with a problem of one property, as "'key' problem".
    [[noreturn]] void failKey(const std::string& key, const std::string& problem) const;
    LayoutObject child(const JsonValue& object, std::string context) const;

    std::shared_ptr<const JsonValue> document_;
    const JsonValue* object_;
    std::string context_;
    std::string translationContext_;
    std::set<std::string, std::less<>> read_;
};

} // namespace toolkit::layout
