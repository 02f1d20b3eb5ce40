#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Files as the tests write and read them: whole, byte for byte.

// Writes the bytes at the path, making its folder first.
void writeFileAt(const std::filesystem::path& path, std::string_view bytes);
std::string readFileAt(const std::filesystem::path& path);
