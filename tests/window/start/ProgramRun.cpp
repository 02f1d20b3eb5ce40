/*
 * Starts a program with posix_spawn, catches what it prints and waits for its end. runProgram
 * builds the arguments and environment, points the child's standard output and error at two pipes,
 * calls whileRunning with the pid, then reads both pipes to their end before it collects the
 * status. A failed pipe, poll or start is thrown as a runtime_error.
 */
#include "ProgramRun.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Both ends of a pipe, closed when it goes.
class Pipe {
public:
    Pipe() {
        // O_CLOEXEC keeps these descriptors out of the started program; the copies that dup2 makes
        // for its standard output and error do not carry the flag and stay open.
        if (::pipe2(ends_.data(), O_CLOEXEC) != 0) {
            throw std::runtime_error("pipe failed");
        }
    }
    ~Pipe() {
        closeEnd(0);
        closeEnd(1);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int readEnd() const { return ends_[0]; }
    int writeEnd() const { return ends_[1]; }
    void closeEnd(int end) {
        if (ends_[end] >= 0) {
            ::close(ends_[end]);
            // Marks the end as closed, so the destructor does not close a number that may by then
            // belong to another file.
            ends_[end] = -1;
        }
    }

private:
    std::array<int, 2> ends_{-1, -1};
};

// A name in changes replaces the inherited variable, or removes it when it has no value. With A=1
// and B=1 inherited, and changes of A to nullopt and B to 2, the result holds just B=2.
std::vector<std::string>
environmentWith(const std::map<std::string, std::optional<std::string>>& changes) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        if (!changes.contains(variable.substr(0, variable.find('=')))) {
            variables.push_back(variable);
        }
    }
    for (const auto& [name, value] : changes) {
        if (value) {
            variables.push_back(name + "=" + *value);
        }
    }
    return variables;
}

// The pointers lead into texts, which must outlive them and stay unchanged meanwhile. The null at
// the end is how posix_spawn finds the end of the list.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Reads both pipes until the program has closed them, whichever it fills first.
void readAll(Pipe& output, Pipe& errors, ProgramRun& run) {
    std::array<pollfd, 2> ends{pollfd{output.readEnd(), POLLIN, 0},
                               pollfd{errors.readEnd(), POLLIN, 0}};
    std::array<std::string*, 2> texts{&run.output, &run.errors};
    int open = 2;
    while (open > 0) {
        if (::poll(ends.data(), ends.size(), -1) < 0 && errno != EINTR) {
            throw std::runtime_error("poll failed");
        }
        for (std::size_t index = 0; index < ends.size(); ++index) {
            // poll skips a negative descriptor, which is how a finished pipe drops out. Any event
            // counts, since a closed pipe may report a hang-up without data.
            if (ends[index].fd < 0 || ends[index].revents == 0) {
                continue;
            }
            std::array<char, 4096> buffer{};
            const ssize_t count = ::read(ends[index].fd, buffer.data(), buffer.size());
            if (count > 0) {
                texts[index]->append(buffer.data(), static_cast<std::size_t>(count));
            } else {
                ends[index].fd = -1;
                --open;
            }
        }
    }
}

} // namespace

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::map<std::string, std::optional<std::string>>& environment,
                      const std::function<void(pid_t)>& whileRunning,
                      const std::vector<int>& blockedSignals) {
    std::vector<std::string> argumentTexts{program};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<std::string> variables = environmentWith(environment);
    std::vector<char*> argv = pointersTo(argumentTexts);
    std::vector<char*> envp = pointersTo(variables);

    Pipe output;
    Pipe errors;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output.writeEnd(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors.writeEnd(), STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t blocked;
    sigemptyset(&blocked);
    for (const int signal : blockedSignals) {
        sigaddset(&blocked, signal);
    }
    // With no blockedSignals the program starts with an empty mask, whatever this process blocks.
    // The mask takes effect only with the flag below.
    posix_spawnattr_setsigmask(&attributes, &blocked);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t pid = -1;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw std::runtime_error("cannot start " + program);
    }
    // While this process held a write end, reading would never reach the end of the pipe.
    output.closeEnd(1);
    errors.closeEnd(1);
    if (whileRunning) {
        whileRunning(pid);
    }

    ProgramRun run;
    // Read before the wait: a program with a full pipe blocks until someone reads, and would not
    // end.
    readAll(output, errors, run);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // An exit with 3 gives 3, while an end by a signal gives -1, which no exit code can be.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
