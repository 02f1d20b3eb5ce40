#include "toolkit/qt/WindowSystemStart.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace toolkit::qt {

namespace {

// A message of Qt's, with copies of the texts its context points to.
struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

std::vector<HeldMessage>& heldMessages() {
    static std::vector<HeldMessage> messages;
    return messages;
}

// The start of the line that ends the program when no display opens, prepared before Qt starts.
std::string& failureLine() {
    static std::string line;
    return line;
}

// Whether the line names what was asked for, so that Qt's reasons belong after it.
bool& reasonsWanted() {
    static bool wanted = false;
    return wanted;
}

// What the window system's libraries write to standard error themselves while Qt starts (the X
// server's refusal, say), kept in a file in memory instead.
class HeldErrors {
public:
    HeldErrors()
        : held_(::memfd_create("vantel-start-errors", MFD_CLOEXEC)), saved_(::dup(STDERR_FILENO)) {
        if (held_ < 0 || saved_ < 0 || ::dup2(held_, STDERR_FILENO) < 0) {
            release();
        }
    }
    ~HeldErrors() { release(); }
    HeldErrors(const HeldErrors&) = delete;
    HeldErrors& operator=(const HeldErrors&) = delete;

    // Puts standard error back and returns what was held.
    std::string release() {
        std::string text;
        if (saved_ >= 0) {
            std::fflush(stderr);
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
        }
        if (held_ >= 0) {
            text = contents();
            ::close(held_);
            held_ = -1;
        }
        return text;
    }

private:
    std::string contents() const {
        std::string text;
        char buffer[4096];
        for (off_t at = 0;;) {
            const ssize_t count = ::pread(held_, buffer, sizeof buffer, at);
            if (count <= 0) {
                return text;
            }
            text.append(buffer, static_cast<std::size_t>(count));
            at += count;
        }
    }

    int held_;
    int saved_;
};

std::optional<HeldErrors>& heldErrors() {
    static std::optional<HeldErrors> errors;
    return errors;
}

const char* environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::optional<std::string> chosenPlatform(std::span<char* const> arguments) {
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "-platform" || argument == "--platform") {
            return arguments[i + 1];
        }
    }
    if (const char* platform = environmentValue("QT_QPA_PLATFORM")) {
        return platform;
    }
    return std::nullopt;
}

// What the start asked for: the platform chosen, or the display that the environment names.
std::optional<std::string> whatWasAsked(std::span<char* const> arguments) {
    if (const auto platform = chosenPlatform(arguments)) {
        return "platform " + *platform;
    }
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* display = environmentValue(variable)) {
            return "display " + std::string(display);
        }
    }
    return std::nullopt;
}

std::string failureLineFor(std::span<char* const> arguments) {
    std::string line = arguments.empty()
                           ? std::string()
                           : std::filesystem::path(arguments.front()).filename().string() + ": ";
    line += "a graphical display is needed, and none could be opened";
    const auto asked = whatWasAsked(arguments);
    reasonsWanted() = asked.has_value();
    return line + " (" + asked.value_or("neither DISPLAY nor WAYLAND_DISPLAY is set") + ")";
}

// Each line of the text, without its blanks, after ": " or "; ".
void appendReasons(std::string& line, std::string_view text) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view reason = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        while (!reason.empty() && (reason.back() == '\r' || reason.back() == ' ')) {
            reason.remove_suffix(1);
        }
        if (!reason.empty()) {
            line += line.find(": ", failureLine().size()) == std::string::npos ? ": " : "; ";
            line += reason;
        }
    }
}

// The window system's own reasons follow the line: what its libraries wrote, then the warnings
// Qt gave before it gave up (its closing message only tells to reinstall).
[[noreturn]] void endForWantOfDisplay() {
    const std::string written = heldErrors() ? heldErrors()->release() : std::string();
    std::string line = failureLine();
    if (reasonsWanted()) {
        appendReasons(line, written);
        for (const HeldMessage& message : heldMessages()) {
            appendReasons(line, message.text.toStdString());
        }
    }
    line += '\n';
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    // Qt is half-started: nothing of it may run down.
    std::_Exit(EXIT_FAILURE);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        endForWantOfDisplay();
    }
    auto copy = [](const char* text) { return std::string(text ? text : ""); };
    heldMessages().push_back({type, copy(context.file), context.line, copy(context.function),
                              copy(context.category), text});
}

void showHeldMessages() {
    for (const HeldMessage& message : heldMessages()) {
        const QMessageLogContext context(message.file.c_str(), message.line,
                                         message.function.c_str(), message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages().clear();
}

} // namespace

std::unique_ptr<QApplication> openWindowSystem(int& argc, char** argv) {
    failureLine() = failureLineFor(std::span<char* const>(argv, static_cast<std::size_t>(argc)));
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    heldErrors().emplace();
    auto application = std::make_unique<QApplication>(argc, argv);
    const std::string written = heldErrors()->release();
    heldErrors().reset();
    qInstallMessageHandler(previous);
    std::fputs(written.c_str(), stderr);
    showHeldMessages();
    return application;
}

} // namespace toolkit::qt
