#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

// The fields of a Windows version record (the data of a VERSIONINFO resource).
struct VersionInfo {
    std::uint32_t signature = 0;
    std::array<std::uint16_t, 4> fileVersion{};
    std::array<std::uint16_t, 4> productVersion{};
    std::uint32_t fileFlagsMask = 0;
    std::uint32_t fileFlags = 0;
    std::uint32_t fileOs = 0;
    std::uint32_t fileType = 0;
    std::uint32_t fileSubtype = 0;
    // The key of each string table ("041004E4": language and code page in hex) with its
    // name-value pairs in their order.
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>
        stringTables;
    // Language and code page pairs of the translation list.
    std::vector<std::pair<std::uint16_t, std::uint16_t>> translations;

    static VersionInfo parse(std::span<const std::uint8_t> data);
};
