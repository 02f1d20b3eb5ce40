#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace toolkit::qt {

// One object of a layout file, read property by property. Every read marks its key; finish()
// rejects the keys nobody read, so a misspelt or unsupported property is an error, not a
// silent default. Errors name the layout and the component. Captions are translated in the
// context of the form the layout builds, which every object of the layout shares.
class LayoutObject {
public:
    LayoutObject(QJsonObject object, std::string context, std::string translationContext);

    const std::string& context() const { return context_; }
    bool has(const QString& key) const { return object_.contains(key); }

    QString text(const QString& key);
    std::optional<QString> optionalText(const QString& key);
    // A text shown to the user, in the user's language; as written when the object says
    // "Translatable": false (a name, an address).
    std::optional<QString> optionalCaption(const QString& key);
    QString caption(const QString& key);
    int integer(const QString& key);
    std::optional<int> optionalInteger(const QString& key);
    bool boolean(const QString& key, bool fallback);
    std::vector<QString> texts(const QString& key);
    std::optional<LayoutObject> optionalObject(const QString& key);
    // The objects of an array property, each named in errors by its "name".
    std::vector<LayoutObject> objects(const QString& key);

    // The value of a property that names one of a fixed set of choices.
    template <class Value>
    Value choice(const QString& key, const std::vector<std::pair<QString, Value>>& choices,
                 Value fallback) {
        const std::optional<QString> name = optionalText(key);
        if (!name) {
            return fallback;
        }
        for (const auto& [choiceName, value] : choices) {
            if (choiceName == *name) {
                return value;
            }
        }
        failKey(key, "cannot be '" + name->toStdString() + "'");
    }

    // Rejects every property that was not read.
    void finish() const;

    [[noreturn]] void fail(const std::string& problem) const;

private:
    QJsonValue take(const QString& key);
    // Fails with a problem of one property, as "'key' problem".
    [[noreturn]] void failKey(const QString& key, const std::string& problem) const;

    QJsonObject object_;
    std::string context_;
    std::string translationContext_;
    std::set<QString> read_;
};

} // namespace toolkit::qt
