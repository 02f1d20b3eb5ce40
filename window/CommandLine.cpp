/*
 * Answers help, version and usage errors before the game starts. readArguments reduces the
 * arguments to one Reading, and answerCommandLine turns that into output and an exit status, or
 * into nothing when play is to begin. The first argument that asks for help or the version, or
 * that is wrong, decides, and later ones are not looked at.
 */
#include "window/CommandLine.h"

#include "resources/Version.h"
#include "toolkit/core/WindowSystemOptions.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace Unit1 {

namespace {

constexpr std::string_view programName = "vantel";
// A command line that is wrong, as command-line tools report it.
constexpr int usageErrorStatus = 2;

constexpr std::string_view usage = R"(Usage: vantel [OPTION]...
Four in a row against the computer, in a window of its own.

  -h, --help     show this help and exit
  --version      show the version and exit

The window system's own options (-platform, -style, -reverse, ...) are passed on to it.
)";

enum class Request { play, help, version, mistake };

struct Reading {
    Request request = Request::play;
    std::string mistake;
};

Reading mistake(std::string_view before, std::string_view argument, std::string_view after) {
    return {Request::mistake, std::string(before).append(argument).append(after)};
}

Reading readArguments(std::span<char* const> arguments) {
    // Index 0 holds the program's own name, so reading starts at 1.
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        if (argument == "-h" || argument == "--help") {
            return {Request::help, {}};
        }
        if (argument == "--version") {
            return {Request::version, {}};
        }
        const int spanned = WindowSystemOptions::argumentsSpanned(argument);
        if (spanned == 0) {
            // A lone "-" is too short to be an option and is reported as an unexpected argument.
            const bool option = argument.size() > 1 && argument.starts_with('-');
            return mistake(option ? "unknown option '" : "unexpected argument '", argument, "'");
        }
        // With two arguments in all, an option at index 1 that spans 2 gives 3 > 2, so its value
        // is missing.
        if (index + spanned > arguments.size()) {
            return mistake("option '", argument, "' needs a value");
        }
        // The loop's own ++index adds the last step; a value is thus skipped and never read as an
        // option.
        index += spanned - 1;
    }
    return {};
}

void print(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

} // namespace

std::optional<int> answerCommandLine(std::span<char* const> arguments) {
    const Reading reading = readArguments(arguments);
    switch (reading.request) {
    case Request::play:
        return std::nullopt;
    case Request::help:
        print(stdout, usage);
        return EXIT_SUCCESS;
    case Request::version:
        print(stdout, std::string(VersionRecord::productName)
                          .append(" ")
                          .append(VersionRecord::productVersion)
                          .append("\n"));
        return EXIT_SUCCESS;
    case Request::mistake:
        // Errors go to stderr, which leaves stdout to the help and version that were asked for.
        print(stderr, std::string(programName).append(": ").append(reading.mistake).append("\n"));
        print(stderr, usage);
        return usageErrorStatus;
    }
    return std::nullopt;
}

} // namespace Unit1
