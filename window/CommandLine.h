#pragma once

#include <optional>
#include <span>

// The program's own options, read before the window system starts, so that --help, --version
// and a mistyped option are answered in a plain terminal without any display. The window
// system's options (-platform, -style, ...) are left for it.
namespace Unit1 {

// The exit status when the command line has been answered (help, version or a usage error),
// nothing when the game is to start.
std::optional<int> answerCommandLine(std::span<char* const> arguments);

} // namespace Unit1
