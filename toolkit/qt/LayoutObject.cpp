/*
 * Reads the properties of one JSON object with type checks and turns each mistake into an
 * Exception that names the place. Every getter goes through take(), which records the key, and
 * finish() compares that record with the keys present. Nested objects become readers of their own
 * with a longer context and an empty record, so finish() has to be called on each of them, after
 * its last read.
 */
#include "toolkit/qt/LayoutObject.h"

#include "toolkit/core/Exception.h"
#include "toolkit/qt/Translation.h"

#include <QJsonArray>

namespace toolkit::qt {

LayoutObject::LayoutObject(QJsonObject object, std::string context, std::string translationContext)
    : object_(std::move(object)), context_(std::move(context)),
      translationContext_(std::move(translationContext)) {}

// The key is recorded even when it is absent. An absent key gives an undefined value, which
// callers treat as "not given"; a JSON null is not undefined and fails their type checks.
QJsonValue LayoutObject::take(const QString& key) {
    read_.insert(key);
    return object_.value(key);
}

QString LayoutObject::text(const QString& key) {
    const std::optional<QString> value = optionalText(key);
    if (!value) {
        failKey(key, "is missing");
    }
    return *value;
}

std::optional<QString> LayoutObject::optionalText(const QString& key) {
    const QJsonValue value = take(key);
    if (value.isUndefined()) {
        return std::nullopt;
    }
    if (!value.isString()) {
        failKey(key, "must be a string");
    }
    return value.toString();
}

std::optional<QString> LayoutObject::optionalCaption(const QString& key) {
    const std::optional<QString> value = optionalText(key);
    // "Translatable" is read only when the caption is present. An object that has it without a
    // caption leaves it unread here, and finish() then rejects it unless something else reads it.
    if (!value || !boolean("Translatable", true)) {
        return value;
    }
    return translation::translate(translationContext_.c_str(), *value);
}

QString LayoutObject::caption(const QString& key) {
    const std::optional<QString> value = optionalCaption(key);
    if (!value) {
        failKey(key, "is missing");
    }
    return *value;
}

int LayoutObject::integer(const QString& key) {
    const std::optional<int> value = optionalInteger(key);
    if (!value) {
        failKey(key, "is missing");
    }
    return *value;
}

std::optional<int> LayoutObject::optionalInteger(const QString& key) {
    const QJsonValue value = take(key);
    if (value.isUndefined()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    if (!value.isDouble() || number != static_cast<int>(number)) {
        failKey(key, "must be an integer");
    }
    return static_cast<int>(number);
}

// The fallback stands in for an absent key only; the string "true" or the number 1 is an error.
bool LayoutObject::boolean(const QString& key, bool fallback) {
    const QJsonValue value = take(key);
    if (value.isUndefined()) {
        return fallback;
    }
    if (!value.isBool()) {
        failKey(key, "must be true or false");
    }
    return value.toBool();
}

std::vector<QString> LayoutObject::texts(const QString& key) {
    const QJsonValue value = take(key);
    std::vector<QString> result;
    // An absent list and an empty one give the same result.
    if (value.isUndefined()) {
        return result;
    }
    if (!value.isArray()) {
        failKey(key, "must be a list of strings");
    }
    for (const QJsonValue& entry : value.toArray()) {
        if (!entry.isString()) {
            failKey(key, "must be a list of strings");
        }
        result.push_back(entry.toString());
    }
    return result;
}

std::optional<LayoutObject> LayoutObject::optionalObject(const QString& key) {
    const QJsonValue value = take(key);
    if (value.isUndefined()) {
        return std::nullopt;
    }
    if (!value.isObject()) {
        failKey(key, "must be an object");
    }
    // The key extends the context, so an error inside "Font" of an object with context "Main" is
    // reported in "Main, Font".
    return LayoutObject(value.toObject(), context_ + ", " + key.toStdString(), translationContext_);
}

std::vector<LayoutObject> LayoutObject::objects(const QString& key) {
    const QJsonValue value = take(key);
    std::vector<LayoutObject> result;
    if (value.isUndefined()) {
        return result;
    }
    if (!value.isArray()) {
        failKey(key, "must be a list of objects");
    }
    for (const QJsonValue& entry : value.toArray()) {
        if (!entry.isObject()) {
            failKey(key, "must be a list of objects");
        }
        const QJsonObject object = entry.toObject();
        // The name is taken from the JSON directly, not through the new reader, so it does not
        // count as read there: whoever reads the entry must still read "name" before finish(). A
        // missing name shows as '' in errors.
        const std::string name = object.value("name").toString().toStdString();
        result.emplace_back(object, context_ + ", '" + name + "'", translationContext_);
    }
    return result;
}

// Checks this object's own keys and stops at the first unknown one. has() does not mark a key as
// read.
void LayoutObject::finish() const {
    for (auto key = object_.begin(); key != object_.end(); ++key) {
        if (!read_.contains(key.key())) {
            fail("unknown property '" + key.key().toStdString() + "'");
        }
    }
}

void LayoutObject::failKey(const QString& key, const std::string& problem) const {
    fail("'" + key.toStdString() + "' " + problem);
}

void LayoutObject::fail(const std::string& problem) const {
    throw Exception("Layout error in " + context_ + ": " + problem);
}

} // namespace toolkit::qt
