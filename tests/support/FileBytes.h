#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Files as the tests write and read them: whole, byte for byte.

// Writes the bytes at the path, making its folder first.
void writeFileAt(const std::filesystem::path& path, std::string_view bytes);
std::string readFileAt(const std::filesystem::path& path);

// The text as the registry editor itself saves it: UTF-16LE behind a byte-order mark.
std::string utf16LeWithBom(std::u16string_view text);
