#include "ReadExpectation.h"
#include "RegistryFixture.h"
#include "toolkit/registry/TRegistry.h"

#include <cstdint>
#include <limits>

namespace {

struct ReadCase {
    const char* data; // what follows "name"= in the file
    ReadResult expected;
};

constexpr Message kInvalidType{"Invalid data type for 'vALORE'"};
constexpr Message kFailedToGet{"Failed to get data for 'vALORE'"};

// Every form the file can give a value, and what reading it as an integer gives. The size
// decides first: data of more than 4 bytes fail to be got, whatever their type.
const ReadCase kReadCases[] = {
    {"dword:00000004", 4},
    {"dword:fffffffe", -2},
    {"dword:80000000", std::numeric_limits<std::int32_t>::min()},
    {"dword:0000000A", 10},
    {"hex(4):01,02", 0x0201},
    {"hex(4):", 0},
    {"hex(4):01,00,00,00,00", kFailedToGet},
    {"\"\"", kInvalidType},
    {"\"abc\"", kInvalidType},
    {"\"abcd\"", kFailedToGet},
    {"\"\xC3\xA9\"", kInvalidType},         // 2 bytes of UTF-8 and the terminator
    {"\"\xC3\xA9\xC3\xA9\"", kFailedToGet}, // 4 bytes and the terminator
    {"hex:01,02,03,04", kInvalidType},
    {"hex:01,02,03,04,05", kFailedToGet},
    {"hex(0):", kInvalidType},
    {"hex(1):41,00", kInvalidType},
    {"hex(2):25,00,00,00", kInvalidType},
    {"hex(5):00,00,00,01", kInvalidType},
    {"hex(7):00,00", kInvalidType},
    {"hex(b):01,00,00,00,00,00,00,00", kFailedToGet},
};

void PrintTo(const ReadCase& readCase, std::ostream* out) {
    *out << readCase.data;
}

class ReadTest : public RegistryFixture, public ::testing::WithParamInterface<ReadCase> {};

// The file spells key and value in other letter cases than the program does.
TEST_P(ReadTest, ReadsEachFormOrRaisesItsError) {
    writeFile(std::string(kHeaderLines) +
              "[HKEY_CURRENT_USER\\SOFTWARE\\vantel]\n\"Valore\"=" + GetParam().data + "\n\n");
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kProgramKey, false));

    EXPECT_TRUE(registry.ValueExists("vALORE"));
    expectReadAs(registry, "vALORE", GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(EveryValueForm, ReadTest, ::testing::ValuesIn(kReadCases));

using ReadMissingTest = RegistryFixture;

TEST_F(ReadMissingTest, MissingValueExistsNotAndFailsToBeGot) {
    writeFile(programKeyFile("\"ricorsione\"=dword:00000006\n"));
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kProgramKey, true));

    EXPECT_FALSE(registry.ValueExists("evidenzia"));
    EXPECT_EQ(messageOf([&] { registry.ReadInteger("evidenzia"); }),
              "Failed to get data for 'evidenzia'");
}

} // namespace
