#pragma once

#include <string_view>

// The options that the window system reads from the program's command line (-platform,
// -style, -reverse, ...), so that a program can check its own options before the window
// system starts and pass these on untouched. Each is written with one dash or two; one that
// takes a value has it in the next argument or after '='.
namespace WindowSystemOptions {

// How many arguments the option `argument` spans: 0 when it is not a window-system option,
// 1 when it is complete in itself, 2 when its value is the next argument.
int argumentsSpanned(std::string_view argument);

} // namespace WindowSystemOptions
