#pragma once

#include "toolkit/registry/RegistryDocument.h"

#include <string_view>

// The words of the registry editor's export format, shared by its reader and its writer.
namespace registry::syntax {

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";
constexpr std::string_view kRootKey = "HKEY_CURRENT_USER";
constexpr char kPathSeparator = RegistryDocument::kPathSeparator;
constexpr char kKeyOpen = '[';
constexpr char kKeyClose = ']';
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
