/*
 * Brings the registry file into states where it cannot be read, replaced or grown, and checks that
 * TRegistry reports the failure and leaves the file as it was. The parameterized tests take their
 * obstacles from tables of named cases. A case for reading puts something unreadable in the file's
 * place before the key is opened; a case for writing breaks the folder, the file or the process
 * limits after opening and hands back a function that undoes it. Cases that rest on permission
 * bits are skipped for root.
 */
#include "RegistryFixture.h"
#include "toolkit/registry/ERegistryException.h"
#include "toolkit/registry/TRegistry.h"

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Turns the outcome into a text, so that a test can compare success and failure alike with
// EXPECT_EQ. Only ERegistryException is caught; another exception ends the test as a failure.
std::string setErrorOf(TRegistry& registry, const std::string& name, std::int32_t value) {
    try {
        registry.WriteInteger(name, value);
    } catch (const ERegistryException& error) {
        return error.Message();
    }
    return "no error";
}

// Root reads and writes whatever the permission bits say; those cases need another user.
bool permissionsBindUs() {
    return ::geteuid() != 0;
}

using FailureTest = RegistryFixture;

TEST_F(FailureTest, NoKeyOpenMeansNoValuesAndNoWrites) {
    TRegistry registry;
    EXPECT_FALSE(registry.ValueExists("ricorsione"));
    EXPECT_EQ(setErrorOf(registry, "ricorsione", 4), "Failed to set data for 'ricorsione'");
    // The refused write must not even create the configuration folder.
    EXPECT_FALSE(std::filesystem::exists(configHome()));
}

// One way to make the file unreadable. make gets the path of the registry file, whose folder
// already exists; needsPermissions marks a case that has no effect on root.
struct UnreadableCase {
    const char* name;
    bool needsPermissions;
    std::function<void(const std::filesystem::path& file)> make;
};

// GoogleTest finds this by its name and prints the case with it instead of dumping the bytes of
// the struct.
void PrintTo(const UnreadableCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

const UnreadableCase kUnreadableCases[] = {
    {"FolderInItsPlace", false,
     [](const std::filesystem::path& file) { std::filesystem::create_directories(file); }},
    {"FifoInItsPlace", false,
     [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
    {"NoReadPermission", true,
     [](const std::filesystem::path& file) {
         writeFileAt(file, programKeyFile("\"ricorsione\"=dword:00000006\n"));
         // The mode is taken away last, since the file must first be written.
         ASSERT_EQ(::chmod(file.c_str(), 0), 0);
     }},
};

class UnreadableTest : public RegistryFixture,
                       public ::testing::WithParamInterface<UnreadableCase> {};

// What shows that a file was touched without reading it: a replacement by renaming changes the
// inode, and a write in place would usually change the size.
struct FileIdentity {
    ino_t inode;
    mode_t mode;
    off_t size;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity identityOf(const std::filesystem::path& path) {
    // lstat opens nothing, so it neither blocks on the fifo nor needs read permission on the file.
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0);
    return {info.st_ino, info.st_mode, info.st_size};
}

TEST_P(UnreadableTest, NoKeyOpensAndNothingIsWrittenOver) {
    if (GetParam().needsPermissions && !permissionsBindUs()) {
        GTEST_SKIP() << "permission bits do not bind root";
    }
    std::filesystem::create_directories(folder());
    GetParam().make(file());
    const FileIdentity before = identityOf(file());

    TRegistry registry;
    EXPECT_FALSE(registry.OpenKey(kProgramKey, true));
    EXPECT_FALSE(registry.ValueExists("ricorsione"));
    EXPECT_EQ(setErrorOf(registry, "ricorsione", 4), "Failed to set data for 'ricorsione'");

    EXPECT_EQ(identityOf(file()), before);
    // Not even a lock file may be left beside it, unlike in the tests where the key does open.
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"registry.reg"});
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores,
// and must differ from case to case.
INSTANTIATE_TEST_SUITE_P(Unreadable, UnreadableTest, ::testing::ValuesIn(kUnreadableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Ways to make the next commit fail after the key was opened; each gives back what it took.
struct WriteFailureCase {
    const char* name;
    bool needsPermissions;
    // Breaks writing at once and returns the function that repairs it.
    std::function<std::function<void()>(const std::filesystem::path& folder)> breakWrites;
};

void PrintTo(const WriteFailureCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

std::function<void()> makeReadOnly(const std::filesystem::path& folder) {
    // Without write permission on the folder no entry can be created, renamed or removed in it,
    // though its files can still be read.
    EXPECT_EQ(::chmod(folder.c_str(), 0500), 0);
    return [folder] { ::chmod(folder.c_str(), 0700); };
}

// A file size limit makes any write fail, for root as well.
std::function<void()> limitFileSize(const std::filesystem::path&) {
    constexpr rlim_t kTinyFileBytes = 16;
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with an
    // error that the code under test can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard one stays, as a process without privileges could
    // not raise it again afterwards.
    const rlimit tiny{kTinyFileBytes, previous.rlim_max};
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    // The captures are copies because the locals are gone when this runs. The limit is lifted
    // before the signal gets its old handler back.
    return [previous, previousHandler] {
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    };
}

// A user who takes the write permission away pins the settings: the file is not replaced, for
// root neither.
std::function<void()> makeFileReadOnly(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "registry.reg";
    EXPECT_EQ(::chmod(file.c_str(), 0400), 0);
    return [file] { ::chmod(file.c_str(), 0600); };
}

const WriteFailureCase kWriteFailureCases[] = {
    {"ReadOnlyFolder", true, makeReadOnly},
    {"FileSizeLimit", false, limitFileSize},
    {"ReadOnlyFile", false, makeFileReadOnly},
};

class WriteFailureTest : public RegistryFixture,
                         public ::testing::WithParamInterface<WriteFailureCase> {};

// Undoes the breakage at the end of the scope, also when an exception leaves it, so that neither
// the process limit nor the permissions reach the checks below or the next test.
struct Restore {
    std::function<void()> undo;
    ~Restore() { undo(); }
};

TEST_P(WriteFailureTest, FailedWriteKeepsTheFileAsItWas) {
    if (GetParam().needsPermissions && !permissionsBindUs()) {
        GTEST_SKIP() << "permission bits do not bind root";
    }
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kProgramKey, true));
    // This write has to succeed before anything is broken: it leaves the file that
    // makeFileReadOnly changes and the contents that must survive.
    registry.WriteInteger("ricorsione", 2);
    std::string failure;
    {
        const Restore restore{GetParam().breakWrites(folder())};
        failure = setErrorOf(registry, "evidenzia", 1);
    }

    EXPECT_EQ(failure, "Failed to set data for 'evidenzia'");
    EXPECT_EQ(readFile(), programKeyFile("\"ricorsione\"=dword:00000002\n"));
    // A temporary file left by the failed write would show up here; the lock file is expected to
    // stay.
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{"registry.reg", "registry.reg.lock"}));
}

INSTANTIATE_TEST_SUITE_P(BrokenWrites, WriteFailureTest, ::testing::ValuesIn(kWriteFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A damaged file on a full disk: the new file cannot be written, so the damaged one stays where
// it is rather than only in a backup, and the user is told that it could not be used.
TEST_F(FailureTest, DamagedFileStaysInPlaceWhenItsReplacementCannotBeWritten) {
    const std::string damaged = "not a registry file\n";
    writeFile(damaged);
    TRegistry registry;
    bool opened = true;
    {
        // The limit covers only the opening, since writing the damaged file above needs more than
        // its 16 bytes.
        const Restore restore{limitFileSize(folder())};
        opened = registry.OpenKey(kProgramKey, true);
    }

    EXPECT_FALSE(opened);
    EXPECT_EQ(registry.FileTrouble(), TRegistryFileTrouble{});
    EXPECT_EQ(readFile(), damaged);
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{"registry.reg", "registry.reg.lock"}));
}

struct SizeLimitCase {
    const char* name;
    std::size_t bytesBeyondTheLimit; // of the file the write would make
    bool writeSucceeds;
};

void PrintTo(const SizeLimitCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

const SizeLimitCase kSizeLimitCases[] = {
    {"EndsAtTheLimit", 0, true},
    {"OneByteOver", 1, false},
};

class SizeLimitTest : public RegistryFixture,
                      public ::testing::WithParamInterface<SizeLimitCase> {};

// The writer never makes a file that the next start would set aside as too large.
TEST_P(SizeLimitTest, WriteThatWouldPassTheReadLimitFailsAndKeepsTheFile) {
    constexpr std::size_t kLimit = 1024 * 1024;
    const std::string added = "\"ricorsione\"=dword:00000004\n";
    // The program's key is already there, without values, so the write under test adds one value
    // line and nothing else. The padding sits in another key.
    const std::string start =
        programKeyFile("") + "[HKEY_CURRENT_USER\\Software\\Other]\n\"pad\"=\"";
    const std::string end = "\"\n\n";
    // Leaves room for the line to be added, which is 28 bytes long. The stored file thus has
    // 1048576 - 28 = 1048548 bytes and ends at the limit after the write; with one byte beyond, it
    // starts at 1048549 and would end at 1048577.
    const std::size_t padding =
        kLimit + GetParam().bytesBeyondTheLimit - start.size() - end.size() - added.size();
    const std::string stored = start + std::string(padding, 'x') + end;
    writeFile(stored);
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kProgramKey, true));

    const std::string failure = setErrorOf(registry, "ricorsione", 4);

    if (GetParam().writeSucceeds) {
        EXPECT_EQ(failure, "no error");
        EXPECT_EQ(readFile().size(), kLimit);
        // A fresh object reads the file from disk again, which shows that a file of exactly the
        // limit is still accepted.
        TRegistry again;
        ASSERT_TRUE(again.OpenKey(kProgramKey, false));
        EXPECT_EQ(again.ReadInteger("ricorsione"), 4);
    } else {
        EXPECT_EQ(failure, "Failed to set data for 'ricorsione'");
        // The whole text is compared, so a file cut short or partly written would fail as well.
        EXPECT_EQ(readFile(), stored);
    }
}

INSTANTIATE_TEST_SUITE_P(AtTheLimit, SizeLimitTest, ::testing::ValuesIn(kSizeLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
