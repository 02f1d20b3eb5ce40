#pragma once

#include "toolkit/registry/RegistryDocument.h"

#include <array>
#include <string_view>

// The words of the registry editor's export format, shared by its reader and its writer.
namespace registry::syntax {

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";
constexpr std::string_view kOldHeader = "REGEDIT4";
constexpr std::string_view kRootKey = "HKEY_CURRENT_USER";
// The other roots an export may hold; this program keeps their keys without reading them.
constexpr std::array<std::string_view, 5> kOtherRootKeys = {"HKEY_LOCAL_MACHINE",
                                                            "HKEY_CLASSES_ROOT", "HKEY_USERS",
                                                            "HKEY_CURRENT_CONFIG", "HKEY_DYN_DATA"};
constexpr char kPathSeparator = RegistryDocument::kPathSeparator;
constexpr char kKeyOpen = '[';
constexpr char kKeyClose = ']';
constexpr char kDeletion = '-';
constexpr char kQuote = '"';
constexpr char kEscape = '\\';
constexpr char kAssign = '=';
constexpr char kDefaultValueName = '@';
constexpr char kComment = ';';
constexpr char kByteSeparator = ',';
constexpr char kContinuation = '\\';
constexpr std::string_view kDwordPrefix = "dword:";
constexpr std::string_view kBinaryPrefix = "hex:";
constexpr std::string_view kTypedHexPrefix = "hex(";
constexpr std::string_view kTypedHexSuffix = "):";
constexpr std::size_t kDwordDigits = 8;

} // namespace registry::syntax
