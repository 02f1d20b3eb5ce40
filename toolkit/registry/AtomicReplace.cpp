#include "toolkit/registry/AtomicReplace.h"

#include "toolkit/registry/UniqueFd.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace registry {

namespace {

constexpr mode_t kPrivateFileMode = 0600;
constexpr std::string_view kTemporarySuffix = ".tmp.XXXXXX";

[[noreturn]] void fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

void writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t count = ::write(fd, contents.data(), contents.size());
        if (count < 0 && errno != EINTR) {
            fail("write");
        }
        if (count > 0) {
            contents.remove_prefix(static_cast<std::size_t>(count));
        }
    }
}

void syncFolder(const std::filesystem::path& folder) {
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid() || ::fsync(fd.get()) != 0) {
        fail("fsync folder");
    }
}

// A freshly made file beside the target; removed again unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& beside) {
        std::string pattern = beside.string() + std::string(kTemporarySuffix);
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        fd_ = UniqueFd(::mkstemp(name.data()));
        if (!fd_.valid()) {
            fail("mkstemp");
        }
        path_ = name.data();
    }

    ~TemporaryFile() {
        if (!path_.empty()) {
            ::unlink(path_.c_str());
        }
    }

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void writeAndSync(std::string_view contents) {
        if (::fchmod(fd_.get(), kPrivateFileMode) != 0) {
            fail("fchmod");
        }
        writeAll(fd_.get(), contents);
        if (::fsync(fd_.get()) != 0) {
            fail("fsync");
        }
        fd_.close();
    }

    void renameOver(const std::filesystem::path& file) {
        if (::rename(path_.c_str(), file.c_str()) != 0) {
            fail("rename");
        }
        path_.clear();
    }

private:
    UniqueFd fd_;
    std::filesystem::path path_;
};

} // namespace

void replaceAtomically(const std::filesystem::path& file, std::string_view contents) {
    TemporaryFile temporary(file);
    temporary.writeAndSync(contents);
    temporary.renameOver(file);
    syncFolder(file.parent_path());
}

} // namespace registry
