/*
 * Reads typed properties from one JSON object and turns a missing or wrongly typed value into an
 * Exception that says where it happened. The readers fetch values through take(), which records
 * the key in read_, and the required readers wrap the optional ones and add the check for absence.
 * Nested objects become new LayoutObjects that share the document and translation context but keep
 * their own record of keys. A caller therefore reads what it knows, then calls finish() on the
 * object and, separately, on its nested ones.
 */
#include "toolkit/layout/LayoutObject.h"

#include "toolkit/core/Exception.h"
#include "toolkit/core/Translated.h"

#include <limits>

namespace toolkit::layout {

LayoutObject::LayoutObject(std::shared_ptr<const JsonValue> document, const JsonValue& object,
                           std::string context, std::string translationContext)
    : document_(std::move(document)), object_(&object), context_(std::move(context)),
      translationContext_(std::move(translationContext)) {}

// The object must lie inside document_: the child keeps only a pointer to it and relies on the
// shared document to keep it alive.
LayoutObject LayoutObject::child(const JsonValue& object, std::string context) const {
    return LayoutObject(document_, object, std::move(context), translationContext_);
}

const JsonValue* LayoutObject::take(const std::string& key) {
    // The key counts as read even when it is absent or its value later fails a type check. The
    // result points into the document and is null for an absent key.
    read_.insert(key);
    return object_->member(key);
}

std::string LayoutObject::text(const std::string& key) {
    std::optional<std::string> value = optionalText(key);
    if (!value) {
        failKey(key, "is missing");
    }
    return std::move(*value);
}

std::optional<std::string> LayoutObject::optionalText(const std::string& key) {
    const JsonValue* value = take(key);
    if (!value) {
        return std::nullopt;
    }
    if (!value->isString()) {
        failKey(key, "must be a string");
    }
    return value->string();
}

std::optional<std::string> LayoutObject::optionalCaption(const std::string& key) {
    const std::optional<std::string> value = optionalText(key);
    // "Translatable" is looked up only when the text is present, so an object with the flag but no
    // caption fails in finish() unless another call reads the flag.
    if (!value || !boolean("Translatable", true)) {
        return value;
    }
    return TranslatedCaption(translationContext_, *value);
}

std::string LayoutObject::caption(const std::string& key) {
    std::optional<std::string> value = optionalCaption(key);
    if (!value) {
        failKey(key, "is missing");
    }
    return std::move(*value);
}

int LayoutObject::integer(const std::string& key) {
    const std::optional<int> value = optionalInteger(key);
    if (!value) {
        failKey(key, "is missing");
    }
    return *value;
}

std::optional<int> LayoutObject::optionalInteger(const std::string& key) {
    const JsonValue* value = take(key);
    if (!value) {
        return std::nullopt;
    }
    // The range is tested before the cast, which could otherwise change the value: with a 32-bit
    // int, 2147483648 is refused with the same message as a string.
    if (!value->isInteger() || value->integer() < std::numeric_limits<int>::min() ||
        value->integer() > std::numeric_limits<int>::max()) {
        failKey(key, "must be an integer");
    }
    return static_cast<int>(value->integer());
}

bool LayoutObject::boolean(const std::string& key, bool fallback) {
    const JsonValue* value = take(key);
    if (!value) {
        return fallback;
    }
    if (!value->isBoolean()) {
        failKey(key, "must be true or false");
    }
    return value->boolean();
}

std::vector<std::string> LayoutObject::texts(const std::string& key) {
    const JsonValue* value = take(key);
    std::vector<std::string> result;
    if (!value) {
        return result;
    }
    if (!value->isArray()) {
        failKey(key, "must be a list of strings");
    }
    for (const JsonValue& entry : value->array()) {
        if (!entry.isString()) {
            failKey(key, "must be a list of strings");
        }
        result.push_back(entry.string());
    }
    return result;
}

std::optional<LayoutObject> LayoutObject::optionalObject(const std::string& key) {
    const JsonValue* value = take(key);
    if (!value) {
        return std::nullopt;
    }
    if (!value->isObject()) {
        failKey(key, "must be an object");
    }
    return child(*value, context_ + ", " + key);
}

std::vector<LayoutObject> LayoutObject::objects(const std::string& key) {
    const JsonValue* value = take(key);
    std::vector<LayoutObject> result;
    if (!value) {
        return result;
    }
    if (!value->isArray()) {
        failKey(key, "must be a list of objects");
    }
    for (const JsonValue& entry : value->array()) {
        if (!entry.isObject()) {
            failKey(key, "must be a list of objects");
        }
        // The name is looked at without take(), so it still counts as unread in the new child,
        // whose reader has to ask for it. A missing or non-string name shows as '' in the context
        // and is no error here.
        const JsonValue* name = entry.member("name");
        const std::string shownName = name && name->isString() ? name->string() : std::string();
        result.push_back(child(entry, context_ + ", '" + shownName + "'"));
    }
    return result;
}

void LayoutObject::finish() const {
    const std::string* unread = nullptr;
    for (const auto& [key, value] : object_->members()) {
        // Keeps the smallest unread key, so the report does not depend on the order of members():
        // with Width and Top unread, it names Top.
        if (!read_.contains(key) && (!unread || key < *unread)) {
            unread = &key;
        }
    }
    if (unread) {
        fail("unknown property '" + *unread + "'");
    }
}

void LayoutObject::failKey(const std::string& key, const std::string& problem) const {
    fail("'" + key + "' " + problem);
}

void LayoutObject::fail(const std::string& problem) const {
    throw Exception("Layout error in " + context_ + ": " + problem);
}

} // namespace toolkit::layout
