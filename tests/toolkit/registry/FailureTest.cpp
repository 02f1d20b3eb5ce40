#include "RegistryFixture.h"
#include "toolkit/ERegistryException.h"
#include "toolkit/TRegistry.h"

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
    EXPECT_FALSE(std::filesystem::exists(configHome()));
}

struct UnreadableCase {
    const char* name;
    bool needsPermissions;
    std::function<void(const std::filesystem::path& file)> make;
};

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
         ASSERT_EQ(::chmod(file.c_str(), 0), 0);
     }},
};

class UnreadableTest : public RegistryFixture,
                       public ::testing::WithParamInterface<UnreadableCase> {};

struct FileIdentity {
    ino_t inode;
    mode_t mode;
    off_t size;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity identityOf(const std::filesystem::path& path) {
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
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"registry.reg"});
}

INSTANTIATE_TEST_SUITE_P(Unreadable, UnreadableTest, ::testing::ValuesIn(kUnreadableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Ways to make the next commit fail after the key was opened; each gives back what it took.
struct WriteFailureCase {
    const char* name;
    bool needsPermissions;
    std::function<std::function<void()>(const std::filesystem::path& folder)> breakWrites;
};

void PrintTo(const WriteFailureCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

std::function<void()> makeReadOnly(const std::filesystem::path& folder) {
    EXPECT_EQ(::chmod(folder.c_str(), 0500), 0);
    return [folder] { ::chmod(folder.c_str(), 0700); };
}

// A file size limit makes any write fail, for root as well.
std::function<void()> limitFileSize(const std::filesystem::path&) {
    constexpr rlim_t kTinyFileBytes = 16;
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit tiny{kTinyFileBytes, previous.rlim_max};
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    return [previous, previousHandler] {
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    };
}

const WriteFailureCase kWriteFailureCases[] = {
    {"ReadOnlyFolder", true, makeReadOnly},
    {"FileSizeLimit", false, limitFileSize},
};

class WriteFailureTest : public RegistryFixture,
                         public ::testing::WithParamInterface<WriteFailureCase> {};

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
    registry.WriteInteger("ricorsione", 2);
    std::string failure;
    {
        const Restore restore{GetParam().breakWrites(folder())};
        failure = setErrorOf(registry, "evidenzia", 1);
    }

    EXPECT_EQ(failure, "Failed to set data for 'evidenzia'");
    EXPECT_EQ(readFile(), programKeyFile("\"ricorsione\"=dword:00000002\n"));
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{"registry.reg", "registry.reg.lock"}));
}

INSTANTIATE_TEST_SUITE_P(BrokenWrites, WriteFailureTest, ::testing::ValuesIn(kWriteFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
