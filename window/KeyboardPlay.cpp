#include "window/TForm1.h"

#include <optional>

// Playing from the keyboard: a digit presses its column's button as Alt with the digit does,
// the arrows move the focus along the buttons, and Down, Return and Space press the focused one.
namespace Unit1 {
namespace {

// The column of a digit key 1 to 7, on the main keys or on the keypad.
std::optional<std::int32_t> digitColumn(WORD key) {
    for (const WORD first : {WORD{'1'}, WORD{VK_NUMPAD0 + 1}}) {
        if (key >= first && key < first + boardColumns) {
            return key - first;
        }
    }
    return std::nullopt;
}

std::optional<std::int32_t> focusedColumn(const std::array<TBitBtn*, boardColumns>& buttons) {
    for (std::int32_t column = 0; column < boardColumns; ++column) {
        if (buttons[column]->Focused() && buttons[column]->CanFocus()) {
            return column;
        }
    }
    return std::nullopt;
}

// What a key does to the column buttons, by its code; false for a key they leave alone.
bool playKey(const std::array<TBitBtn*, boardColumns>& buttons, WORD key) {
    if (const auto column = digitColumn(key)) {
        buttons[*column]->Click();
        return true;
    }
    const auto focused = focusedColumn(buttons);
    if (!focused) {
        return false;
    }
    switch (key) {
    case VK_LEFT:
        buttons[std::max(*focused - 1, 0)]->SetFocus();
        return true;
    case VK_RIGHT:
        buttons[std::min(*focused + 1, boardColumns - 1)]->SetFocus();
        return true;
    case VK_DOWN:
    case VK_RETURN:
    case VK_SPACE:
        buttons[*focused]->Click();
        return true;
    default:
        return false;
    }
}

} // namespace

// Shift may be needed for the digits on some keyboards; Alt with a digit is the buttons' own
// mnemonic, and Ctrl belongs to the menu's shortcuts.
void TForm1::FormKeyDown(TObject*, WORD& Key, TShiftState Shift) {
    if ((Shift & (ssAlt | ssCtrl)) == 0 && playKey(columnButtons(), Key)) {
        Key = 0;
    }
}

} // namespace Unit1
