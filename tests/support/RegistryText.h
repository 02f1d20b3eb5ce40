#pragma once

#include <string>
#include <string_view>

// The registry file's text as tests write and expect it.

inline constexpr std::string_view kHeaderLines = "Windows Registry Editor Version 5.00\n\n";
inline constexpr std::string_view kProgramKeyLine = "[HKEY_CURRENT_USER\\Software\\Vantel]\n";

// The file's bytes for the program's key holding these value lines ("name"=data\n each).
std::string programKeyFile(std::string_view valueLines);

// The text as the registry editor itself saves it: UTF-16LE behind a byte-order mark.
std::string utf16LeWithBom(std::u16string_view text);
