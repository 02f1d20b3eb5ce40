#include "WinRegistryFixture.h"
#include "tests/toolkit/registry/ReadExpectation.h"
#include "toolkit/registry/TRegistry.h"

#include <cstdint>
#include <limits>

namespace {

struct ReadCase {
    const char* name;
    RawValue stored;
    ReadResult expected;
};

void PrintTo(const ReadCase& readCase, std::ostream* out) {
    *out << readCase.name;
}

constexpr Message kInvalidType{"Invalid data type for 'vALORE'"};
constexpr Message kFailedToGet{"Failed to get data for 'vALORE'"};

// What the registry may hold under a name, and what reading it as an integer gives: the size
// decides first, so that data of more than 4 bytes fail to be got whatever their type. Strings
// are UTF-16 there, two bytes a character and two for the terminator.
const ReadCase kReadCases[] = {
    {"Dword", dword(4), 4},
    {"NegativeDword", dword(0xfffffffe), -2},
    {"SmallestDword", dword(0x80000000), std::numeric_limits<std::int32_t>::min()},
    {"ShortDword", {REG_DWORD, {0x01, 0x02}}, 0x0201},
    {"EmptyDword", {REG_DWORD, {}}, 0},
    {"LongDword", {REG_DWORD, {1, 0, 0, 0, 0}}, kFailedToGet},
    {"EmptyString", {REG_SZ, {0, 0}}, kInvalidType},
    {"OneLetterString", {REG_SZ, {'7', 0, 0, 0}}, kInvalidType},
    {"LongerString", {REG_SZ, {'4', 0, '2', 0, 0, 0}}, kFailedToGet},
    {"Binary", {REG_BINARY, {1, 2, 3, 4}}, kInvalidType},
    {"LongBinary", {REG_BINARY, {1, 2, 3, 4, 5}}, kFailedToGet},
    {"BigEndianDword", {REG_DWORD_BIG_ENDIAN, {0, 0, 0, 1}}, kInvalidType},
    {"Qword", {REG_QWORD, {1, 0, 0, 0, 0, 0, 0, 0}}, kFailedToGet},
};

class ReadTest : public WinRegistryFixture, public ::testing::WithParamInterface<ReadCase> {};

// The registry spells key and value in other letter cases than the program does.
TEST_P(ReadTest, ReadsEachValueOrRaisesItsError) {
    putRaw("SOFTWARE\\vantel", "Valore", GetParam().stored);
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kProgramKey, false));

    EXPECT_TRUE(registry.ValueExists("vALORE"));
    expectReadAs(registry, "vALORE", GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(EveryValueForm, ReadTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

using ValueTest = WinRegistryFixture;

// Each integer lands as a 4-byte REG_DWORD in place of a value of another type, and a second
// start reads it back; a flag is 1 or 0.
TEST_F(ValueTest, WritesAreRegDwordsThatTheNextStartReads) {
    const std::int32_t numbers[] = {0, 1, -1, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max()};
    putRaw(kProgramKeyPath, "numero", {REG_SZ, {'x', 0, 0, 0}});
    for (const std::int32_t number : numbers) {
        {
            TRegistry registry;
            ASSERT_TRUE(registry.OpenKey(kProgramKey, true));
            registry.WriteInteger("numero", number);
            registry.WriteBool("acceso", number != 0);
            EXPECT_EQ(registry.ReadInteger("numero"), number);
        }
        EXPECT_EQ(rawValue(kProgramKeyPath, "numero"), dword(static_cast<std::uint32_t>(number)));
        EXPECT_EQ(rawValue(kProgramKeyPath, "acceso"), dword(number != 0 ? 1 : 0));
        TRegistry nextStart;
        ASSERT_TRUE(nextStart.OpenKey(kProgramKey, false));
        EXPECT_EQ(nextStart.ReadInteger("NUMERO"), number);
        EXPECT_EQ(nextStart.ReadBool("acceso"), number != 0);
        EXPECT_FALSE(nextStart.FileTrouble().has_value());
    }
}

TEST_F(ValueTest, MissingValuesAndAClosedKeyFailWithTheirErrors) {
    TRegistry registry;
    EXPECT_FALSE(registry.ValueExists("ricorsione"));
    EXPECT_EQ(messageOf([&] { registry.ReadInteger("ricorsione"); }),
              "Failed to get data for 'ricorsione'");
    EXPECT_EQ(messageOf([&] { registry.WriteInteger("ricorsione", 4); }),
              "Failed to set data for 'ricorsione'");
    EXPECT_FALSE(registry.DeleteValue("ricorsione"));

    ASSERT_TRUE(registry.OpenKey(kProgramKey, true));
    EXPECT_FALSE(registry.ValueExists("evidenzia"));
    EXPECT_EQ(messageOf([&] { registry.ReadBool("evidenzia"); }),
              "Failed to get data for 'evidenzia'");
    // A name that is not UTF-8 cannot be given to the registry.
    EXPECT_EQ(messageOf([&] { registry.WriteInteger("\xff", 1); }),
              "Failed to set data for '\xff'");
    EXPECT_FALSE(registry.ValueExists("\xff"));
}

// Any type goes, in any letter case; the other values stay.
TEST_F(ValueTest, DeleteValueRemovesOnlyThatValue) {
    putRaw(kProgramKeyPath, "dueGiocatori", {REG_SZ, {'1', 0, 0, 0}});
    putRaw(kProgramKeyPath, "ricorsione", dword(6));
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kProgramKey, false));

    EXPECT_TRUE(registry.DeleteValue("DUEgiocatori"));
    EXPECT_FALSE(registry.ValueExists("dueGiocatori"));
    EXPECT_FALSE(registry.DeleteValue("dueGiocatori"));
    EXPECT_FALSE(registry.DeleteValue("mostraAnalisi"));

    EXPECT_EQ(rawValue(kProgramKeyPath, "dueGiocatori"), std::nullopt);
    EXPECT_EQ(rawValue(kProgramKeyPath, "ricorsione"), dword(6));
}

} // namespace
