/*
 * Writes and reads whole files in binary mode, so that Windows translates no line ends.
 */
#include "tests/support/FileBytes.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

void writeFileAt(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failure here ends only this function; the calling test goes on.
    ASSERT_TRUE(out.good()) << path;
}

std::string readFileAt(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
