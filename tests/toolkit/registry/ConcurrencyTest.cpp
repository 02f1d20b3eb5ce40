#include "ChildProcess.h"
#include "RegistryFixture.h"
#include "SignalPipe.h"
#include "tests/support/PatientLockWait.h"
#include "toolkit/registry/RegFileParser.h"
#include "toolkit/registry/TRegistry.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace {

constexpr int kRounds = 50;
constexpr int kSharedBase = 1000; // copy k writes k * 1000 + round into "shared"
constexpr const char* kKeyPath = "Software\\Vantel";

std::string ownValue(int copy) {
    return "own" + std::to_string(copy);
}

constexpr int kCouldNotOpen = 1;
constexpr int kLostItsValue = 2;

// One copy of the program closing again and again: each round a fresh TRegistry and two writes.
// Only this copy writes its own value, so each round must find the one of the round before: a
// commit of the other copy that started from an older file would have lost it.
int closeRepeatedly(int copy, SignalPipe& start) {
    start.closeWritingEnd();
    start.receive();
    for (int round = 0; round < kRounds; ++round) {
        TRegistry registry;
        if (!registry.OpenKey(kProgramKey, true)) {
            return kCouldNotOpen;
        }
        if (round > 0 && registry.ReadInteger(ownValue(copy)) != round - 1) {
            return kLostItsValue;
        }
        registry.WriteInteger(ownValue(copy), round);
        registry.WriteInteger("shared", copy * kSharedBase + round);
    }
    return 0;
}

std::optional<std::int32_t> storedNumber(const registry::RegistryDocument& document,
                                         const char* name) {
    const registry::RegistryValue* value = document.findValue(kKeyPath, name);
    if (value == nullptr) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(registry::littleEndianNumber(value->data));
}

// The file as another reader sees it at any moment: whole, and holding only values some copy
// wrote, with the unrelated key kept.
void expectSound(const std::string& bytes, std::set<std::int32_t> allowedShared) {
    const auto document = registry::parseRegFile(bytes);
    ASSERT_TRUE(document.has_value()) << bytes;
    ASSERT_NE(document->findValue("Software\\Other", "kept"), nullptr);
    for (int copy = 1; copy <= 2; ++copy) {
        const auto own = storedNumber(*document, ownValue(copy).c_str());
        EXPECT_TRUE(!own || (*own >= 0 && *own < kRounds)) << bytes;
    }
    const auto shared = storedNumber(*document, "shared");
    EXPECT_TRUE(!shared || allowedShared.contains(*shared)) << bytes;
}

// Copies that wait for each other as long as they must: the last of eight closes at once waits
// for some 35 commits, each flushed to disk, which a loaded machine may stretch past the bounded
// wait of the program (LockTest keeps that one). Only a lost or mixed value fails these tests.
class ConcurrencyTest : public RegistryFixture {
private:
    const PatientLockWait patientWait_{std::chrono::seconds(90)};
};

TEST_F(ConcurrencyTest, CopiesCommittingAtOnceNeverCorruptNorLoseValues) {
    writeFile(std::string(kHeaderLines) + "[HKEY_CURRENT_USER\\Software\\Other]\n"
                                          "\"kept\"=dword:00000007\n\n");
    std::set<std::int32_t> allowedShared;
    for (int round = 0; round < kRounds; ++round) {
        allowedShared.insert(kSharedBase + round);
        allowedShared.insert(2 * kSharedBase + round);
    }
    SignalPipe start;
    ChildProcess first([&] { return closeRepeatedly(1, start); });
    ChildProcess second([&] { return closeRepeatedly(2, start); });
    start.closeWritingEnd();

    while (!first.hasEnded() || !second.hasEnded()) {
        expectSound(readFile(), allowedShared);
        if (HasFailure()) {
            break;
        }
    }

    EXPECT_EQ(first.wait(), 0);
    EXPECT_EQ(second.wait(), 0);
    const std::string last = readFile();
    expectSound(last, allowedShared);
    const auto document = registry::parseRegFile(last);
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(storedNumber(*document, "own1"), kRounds - 1);
    EXPECT_EQ(storedNumber(*document, "own2"), kRounds - 1);
    const auto shared = storedNumber(*document, "shared");
    EXPECT_TRUE(shared == kSharedBase + kRounds - 1 || shared == 2 * kSharedBase + kRounds - 1);
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{"registry.reg", "registry.reg.lock"}));
}

constexpr int kClosingCopies = 8;
constexpr int kClosingRounds = 20;
constexpr const char* kCloseValues[] = {"ricorsione", "evidenzia", "uomorosso", "ingrandito",
                                        "lineaVittoria"};

// One close of copy `copy`: all its values carry its number.
int closeOnce(int copy, SignalPipe& start) {
    start.closeWritingEnd();
    start.receive();
    TRegistry registry;
    if (!registry.OpenKey(kProgramKey, true)) {
        return kCouldNotOpen;
    }
    for (const char* name : kCloseValues) {
        registry.WriteInteger(name, copy);
    }
    return 0;
}

// Many copies closing at the same moment: whichever lands last, the file holds the values of one
// close, never some of one and some of another.
TEST_F(ConcurrencyTest, CopiesClosingAtOnceLeaveTheValuesOfOneClose) {
    for (int round = 0; round < kClosingRounds; ++round) {
        SignalPipe start;
        std::vector<std::unique_ptr<ChildProcess>> copies;
        for (int copy = 1; copy <= kClosingCopies; ++copy) {
            copies.push_back(
                std::make_unique<ChildProcess>([&, copy] { return closeOnce(copy, start); }));
        }
        start.closeWritingEnd();
        for (auto& copy : copies) {
            ASSERT_EQ(copy->wait(), 0);
        }

        const std::string bytes = readFile();
        const auto document = registry::parseRegFile(bytes);
        ASSERT_TRUE(document.has_value()) << bytes;
        std::set<std::optional<std::int32_t>> closes;
        for (const char* name : kCloseValues) {
            closes.insert(storedNumber(*document, name));
        }
        ASSERT_EQ(closes.size(), 1u) << "round " << round << ":\n" << bytes;
    }
}

constexpr int kCountingCopies = 10;
constexpr int kCountsEach = 10;

int countUp(SignalPipe& start) {
    start.closeWritingEnd();
    start.receive();
    for (int count = 0; count < kCountsEach; ++count) {
        TRegistry registry;
        if (!registry.OpenKey(kProgramKey, true)) {
            return kCouldNotOpen;
        }
        registry.UpdateKey([&registry] {
            const std::int32_t counted =
                registry.ValueExists("counted") ? registry.ReadInteger("counted") : 0;
            registry.WriteInteger("counted", counted + 1);
        });
    }
    return 0;
}

// A read-modify-write under the lock: copies counting at once lose none of each other's counts.
TEST_F(ConcurrencyTest, LockedKeyCountsEveryCopysCount) {
    SignalPipe start;
    std::vector<std::unique_ptr<ChildProcess>> copies;
    for (int copy = 0; copy < kCountingCopies; ++copy) {
        copies.push_back(std::make_unique<ChildProcess>([&] { return countUp(start); }));
    }
    start.closeWritingEnd();
    for (auto& copy : copies) {
        ASSERT_EQ(copy->wait(), 0);
    }

    const auto document = registry::parseRegFile(readFile());
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(storedNumber(*document, "counted"), kCountingCopies * kCountsEach);
}

} // namespace
