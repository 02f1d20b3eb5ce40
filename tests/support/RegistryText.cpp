/*
 * Builds the registry file's contents for tests, as plain text or as UTF-16LE bytes.
 */
#include "tests/support/RegistryText.h"

std::string programKeyFile(std::string_view valueLines) {
    return std::string(kHeaderLines) + std::string(kProgramKeyLine) + std::string(valueLines) +
           "\n";
}

std::string utf16LeWithBom(std::u16string_view text) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        // Low byte first: U+00E9 becomes E9 00.
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}
