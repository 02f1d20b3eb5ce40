#include "toolkit/qt/WindowSystemStart.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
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

// The line that ends the program when no display opens, prepared before Qt starts.
std::string& failureLine() {
    static std::string line;
    return line;
}

bool environmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

bool platformChosen(std::span<char* const> arguments) {
    for (const std::string_view argument : arguments) {
        if (argument == "-platform" || argument == "--platform") {
            return true;
        }
    }
    return environmentSet("QT_QPA_PLATFORM");
}

std::string failureLineFor(std::span<char* const> arguments) {
    std::string line = arguments.empty()
                           ? std::string()
                           : std::filesystem::path(arguments.front()).filename().string() + ": ";
    line += "a graphical display is needed, and none could be opened";
    if (!platformChosen(arguments) && !environmentSet("DISPLAY") &&
        !environmentSet("WAYLAND_DISPLAY")) {
        line += " (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    }
    return line + "\n";
}

[[noreturn]] void endForWantOfDisplay() {
    std::fputs(failureLine().c_str(), stderr);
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
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    showHeldMessages();
    return application;
}

} // namespace toolkit::qt
