/*
 * Counts the command-line arguments that one of Qt's own options takes up, by looking its name up
 * in fixed tables.
 */
#include "toolkit/core/WindowSystemOptions.h"

#include <algorithm>
#include <array>

namespace WindowSystemOptions {

namespace {

// Qt's documented options for every application, and those of its X11 platform.
constexpr std::array<std::string_view, 12> optionsWithValue{
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "style",         "stylesheet"};
constexpr std::array<std::string_view, 2> flags{"reverse", "widgetcount"};
// These take their value only after '='.
constexpr std::array<std::string_view, 3> optionsWithJoinedValue{"qmljsdebugger", "dialogs",
                                                                 "fontengine"};

bool contains(const auto& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// "--display" and "-display" both give "display"; an argument without a dash gives an empty view,
// which no table holds.
std::string_view withoutDashes(std::string_view argument) {
    if (argument.starts_with("--")) {
        return argument.substr(2);
    }
    return argument.starts_with('-') ? argument.substr(1) : std::string_view{};
}

} // namespace

// "-display :0" spans 2, "-display=:0" and "-reverse" 1. A plain "file", "-reverse=1" or
// "-dialogs" without '=' gives 0. The 2 is returned without knowing whether a value follows.
int argumentsSpanned(std::string_view argument) {
    const std::string_view option = withoutDashes(argument);
    const std::size_t equals = option.find('=');
    if (equals != std::string_view::npos) {
        const std::string_view name = option.substr(0, equals);
        return contains(optionsWithValue, name) || contains(optionsWithJoinedValue, name) ? 1 : 0;
    }
    if (contains(optionsWithValue, option)) {
        return 2;
    }
    return contains(flags, option) ? 1 : 0;
}

} // namespace WindowSystemOptions
