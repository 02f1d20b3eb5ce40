/*
 * Compares parseShortcut with tables of texts: readable ones give a key code and modifier flags,
 * others give nullopt.
 */
#include "toolkit/layout/Shortcut.h"

#include <gtest/gtest.h>
#include <string>

using toolkit::layout::parseShortcut;
using toolkit::layout::Shortcut;

namespace {

TEST(Shortcut, ReadsModifiersAndTheKeyInAnyCase) {
    // Function keys count up from 0x70 for F1, so F12 is 0x6F + 12 = 0x7B and F24 is 0x87.
    const std::pair<std::string, Shortcut> cases[] = {
        {"F2", {0x71, 0}},
        {"F12", {0x7B, 0}},
        {"f24", {0x87, 0}},
        {"Ctrl+Z", {'Z', ssCtrl}},
        {"Ctrl+Shift+Z", {'Z', ssCtrl | ssShift}},
        {"shift+ctrl+h", {'H', ssCtrl | ssShift}},
        {"Alt+1", {'1', ssAlt}},
        {"Del", {0x2E, 0}},
        {"Ctrl+PgDown", {0x22, ssCtrl}},
        {"Esc", {0x1B, 0}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(parseShortcut(text), expected) << text;
    }
}

TEST(Shortcut, RejectsWhatIsNoKey) {
    // Refused too are a repeated modifier, a leading zero and a leading blank.
    const char* const cases[] = {
        "",    "Ctrl", "Ctrl+",   "+Z", "Ctrl+Ctrl+Z",    "Hyper+Z", "F0",  "F25",
        "F01", "ZZ",   "Ctrl+ZZ", "é",  "Ctrl+Z, Ctrl+Y", "Ctrl+-",  " F2",
    };
    for (const char* text : cases) {
        EXPECT_EQ(parseShortcut(text), std::nullopt) << text;
    }
}

} // namespace
