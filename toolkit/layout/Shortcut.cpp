/*
 * Turns a text such as "Ctrl+Shift+F5" into a key code and a set of modifier bits. parseShortcut()
 * strips modifiers from the front, one per "+", and hands the remainder to keyOf(), which tries a
 * single letter or digit, then the named keys, then the function keys. Names are compared in lower
 * case, and a part that is not recognised makes the whole text invalid.
 */
#include "toolkit/layout/Shortcut.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace toolkit::layout {
namespace {

constexpr WORD kFirstFunctionKey = 0x70;
constexpr int kFunctionKeys = 24;

struct NamedKey {
    std::string_view name;
    WORD key;
};

constexpr NamedKey kNamedKeys[] = {
    {"esc", 0x1B},   {"tab", 0x09},   {"backspace", 0x08}, {"return", 0x0D},
    {"enter", 0x0D}, {"ins", 0x2D},   {"del", 0x2E},       {"home", 0x24},
    {"end", 0x23},   {"pgup", 0x21},  {"pgdown", 0x22},    {"left", 0x25},
    {"up", 0x26},    {"right", 0x27}, {"down", 0x28},      {"space", 0x20},
};

struct Modifier {
    std::string_view name;
    TShiftState shift;
};

constexpr Modifier kModifiers[] = {{"ctrl", ssCtrl}, {"shift", ssShift}, {"alt", ssAlt}};

std::string lowered(std::string_view text) {
    std::string result(text);
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values other than EOF.
    std::ranges::transform(result, result.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::optional<WORD> functionKey(const std::string& name) {
    // Expects a name already in lower case. Two or three characters leave at most two digits, so
    // std::stoi cannot overflow, and a leading zero as in "f05" is refused.
    if (name.size() < 2 || name.size() > 3 || name[0] != 'f' ||
        !std::all_of(name.begin() + 1, name.end(),
                     [](unsigned char c) { return std::isdigit(c); }) ||
        name[1] == '0') {
        return std::nullopt;
    }
    const int number = std::stoi(name.substr(1));
    if (number > kFunctionKeys) {
        return std::nullopt;
    }
    // F1 is the first code itself, hence the minus one: "f12" gives 0x70 + 12 - 1 = 0x7B.
    return static_cast<WORD>(kFirstFunctionKey + number - 1);
}

std::optional<WORD> keyOf(std::string_view text) {
    const std::string name = lowered(text);
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        return static_cast<WORD>(std::toupper(static_cast<unsigned char>(name[0])));
    }
    for (const NamedKey& named : kNamedKeys) {
        if (named.name == name) {
            return named.key;
        }
    }
    return functionKey(name);
}

std::optional<TShiftState> modifierOf(std::string_view text) {
    const std::string name = lowered(text);
    for (const Modifier& modifier : kModifiers) {
        if (modifier.name == name) {
            return modifier.shift;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Shortcut> parseShortcut(std::string_view text) {
    Shortcut shortcut;
    std::size_t plus;
    while ((plus = text.find('+')) != std::string_view::npos) {
        const std::optional<TShiftState> modifier = modifierOf(text.substr(0, plus));
        // A repeated modifier is refused, so "Ctrl+Ctrl+A" gives nothing. Spaces are not trimmed,
        // and "Ctrl+" fails later because no key is left.
        if (!modifier || (shortcut.shift & *modifier)) {
            return std::nullopt;
        }
        shortcut.shift |= *modifier;
        text.remove_prefix(plus + 1);
    }
    const std::optional<WORD> key = keyOf(text);
    if (!key) {
        return std::nullopt;
    }
    shortcut.key = *key;
    return shortcut;
}

} // namespace toolkit::layout
