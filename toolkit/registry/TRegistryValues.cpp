#include "toolkit/registry/RegistryErrors.h"
#include "toolkit/registry/RegistryValue.h"
#include "toolkit/registry/TRegistry.h"

// What every settings store reads the same way from the values it keeps of the open key.

bool TRegistry::ValueExists(const std::string& name) const {
    return storedValue(name) != nullptr;
}

std::int32_t TRegistry::ReadInteger(const std::string& name) const {
    const registry::RegistryValue* value = storedValue(name);
    if (value == nullptr || value->data.size() > registry::kDwordBytes) {
        throw registry::failedToGet(name);
    }
    if (value->type != registry::kRegDword) {
        throw registry::invalidDataType(name);
    }
    return static_cast<std::int32_t>(registry::littleEndianNumber(value->data));
}

bool TRegistry::ReadBool(const std::string& name) const {
    return ReadInteger(name) != 0;
}

void TRegistry::WriteBool(const std::string& name, bool value) {
    WriteInteger(name, value ? 1 : 0);
}
