/*
 * Builds each exception from a fixed pattern with the name put in, and returns it for the caller
 * to throw.
 */
#include "toolkit/registry/RegistryErrors.h"

#include <string_view>

namespace registry {

namespace {

constexpr std::string_view kInvalidType = "Invalid data type for '%s'";
constexpr std::string_view kFailedToGet = "Failed to get data for '%s'";
constexpr std::string_view kFailedToSet = "Failed to set data for '%s'";
constexpr std::string_view kNamePlaceholder = "%s";

ERegistryException registryError(std::string_view pattern, const std::string& name,
                                 bool fileTooLarge = false) {
    std::string message(pattern);
    // Every pattern must hold the placeholder, or replace throws std::out_of_range. The name is
    // not searched again, so one that contains %s appears unchanged.
    message.replace(message.find(kNamePlaceholder), kNamePlaceholder.size(), name);
    return ERegistryException(message, fileTooLarge);
}

} // namespace

ERegistryException failedToGet(const std::string& name) {
    return registryError(kFailedToGet, name);
}

ERegistryException invalidDataType(const std::string& name) {
    return registryError(kInvalidType, name);
}

ERegistryException failedToSet(const std::string& name, bool fileTooLarge) {
    return registryError(kFailedToSet, name, fileTooLarge);
}

} // namespace registry
