/*
 * Finds an object's member by linear search; on a value of another kind members() throws
 * std::bad_variant_access.
 */
#include "toolkit/layout/JsonValue.h"

namespace toolkit::layout {

const JsonValue* JsonValue::member(std::string_view key) const {
    for (const auto& [name, value] : members()) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

} // namespace toolkit::layout
