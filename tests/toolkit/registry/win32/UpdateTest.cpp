#include "WinRegistryFixture.h"
#include "tests/toolkit/registry/ReadExpectation.h"
#include "toolkit/registry/TRegistry.h"

#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using UpdateTest = WinRegistryFixture;

// The change reads the key as the registry holds it then, not as it was opened, and what it
// writes and deletes lands once it returns.
TEST_F(UpdateTest, ChangeReadsTheKeyAfreshAndItsWritesLandTogether) {
    putRaw(kProgramKeyPath, "vinte", dword(1));
    putRaw(kProgramKeyPath, "azzeramenti", dword(9));
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kProgramKey, false));
    putRaw(kProgramKeyPath, "vinte", dword(5)); // another copy's count after the opening

    registry.UpdateKey([&] {
        registry.WriteInteger("vinte", registry.ReadInteger("vinte") + 1);
        registry.WriteInteger("perse", 1);
        EXPECT_TRUE(registry.DeleteValue("azzeramenti"));
        EXPECT_EQ(rawValue(kProgramKeyPath, "vinte"), dword(5)) << "stored only at the end";
    });

    EXPECT_EQ(rawValue(kProgramKeyPath, "vinte"), dword(6));
    EXPECT_EQ(rawValue(kProgramKeyPath, "perse"), dword(1));
    EXPECT_EQ(rawValue(kProgramKeyPath, "azzeramenti"), std::nullopt);
    EXPECT_EQ(registry.ReadInteger("vinte"), 6);
    EXPECT_FALSE(registry.ValueExists("azzeramenti"));
}

struct FailedChange {
    const char* name;
    void (*change)(TRegistry& registry);
    const char* error;
};

void PrintTo(const FailedChange& failed, std::ostream* out) {
    *out << failed.name;
}

// A change that throws stores none of its writes, nor does one whose store fails part way: the
// values stored before the failure are put back.
const FailedChange kFailedChanges[] = {
    {"ChangeRaisesARegistryError",
     [](TRegistry& registry) {
         registry.WriteInteger("vinte", 7);
         registry.DeleteValue("perse");
         registry.ReadInteger("mancante");
     },
     "Failed to get data for 'mancante'"},
    {"ChangeRaisesAnotherError",
     [](TRegistry& registry) {
         registry.WriteInteger("vinte", 7);
         throw std::runtime_error("stop");
     },
     "Failed to set data for 'Software\\Vantel'"},
    {"StoreFailsPartWay",
     [](TRegistry& registry) {
         registry.WriteInteger("vinte", 7);
         registry.DeleteValue("perse");
         registry.WriteInteger("nuovo", 1);
         registry.WriteInteger("\xff", 1); // no UTF-8: the registry cannot be given it
     },
     "Failed to set data for 'Software\\Vantel'"},
};

class FailedUpdateTest : public WinRegistryFixture,
                         public ::testing::WithParamInterface<FailedChange> {};

TEST_P(FailedUpdateTest, StoresNothing) {
    putRaw(kProgramKeyPath, "vinte", dword(3));
    putRaw(kProgramKeyPath, "perse", dword(2));
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kProgramKey, false));

    EXPECT_EQ(messageOf([&] { registry.UpdateKey([&] { GetParam().change(registry); }); }),
              GetParam().error);

    EXPECT_EQ(rawValue(kProgramKeyPath, "vinte"), dword(3));
    EXPECT_EQ(rawValue(kProgramKeyPath, "perse"), dword(2));
    EXPECT_EQ(rawValue(kProgramKeyPath, "nuovo"), std::nullopt);
    EXPECT_EQ(registry.ReadInteger("vinte"), 3);
    EXPECT_TRUE(registry.ValueExists("perse"));
}

INSTANTIATE_TEST_SUITE_P(Changes, FailedUpdateTest, ::testing::ValuesIn(kFailedChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateTest, WithNoKeyOpenTheChangeRunsAndItsWritesFail) {
    TRegistry registry;
    bool ran = false;
    EXPECT_EQ(messageOf([&] {
                  registry.UpdateKey([&] {
                      ran = true;
                      registry.WriteInteger("vinte", 1);
                  });
              }),
              "Failed to set data for 'vinte'");
    EXPECT_TRUE(ran);
}

constexpr int kCountingThreads = 4;
constexpr int kCountsEach = 25;

// Each thread is a copy of the program with a handle of its own on the settings mutex: counting
// at once, they lose none of each other's counts.
TEST_F(UpdateTest, CopiesCountingAtOnceLoseNoCount) {
    std::vector<std::jthread> copies;
    for (int copy = 0; copy < kCountingThreads; ++copy) {
        copies.emplace_back([] {
            for (int count = 0; count < kCountsEach; ++count) {
                TRegistry registry;
                ASSERT_TRUE(registry.OpenKey(kProgramKey, true));
                registry.UpdateKey([&registry] {
                    const std::int32_t counted =
                        registry.ValueExists("contate") ? registry.ReadInteger("contate") : 0;
                    registry.WriteInteger("contate", counted + 1);
                });
            }
        });
    }
    copies.clear();
    EXPECT_EQ(rawValue(kProgramKeyPath, "contate"), dword(kCountingThreads * kCountsEach));
}

} // namespace
