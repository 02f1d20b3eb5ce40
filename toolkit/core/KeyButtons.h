#pragma once

#include <algorithm>
#include <vector>

// Which of a form's buttons Enter and Escape press, the same on every backend. `Button` tells
// isDefault() and isCancel().
namespace toolkit {

// Enter's button: the focused one, or else the first default one; null when there is neither.
template <class Button, class Focused>
Button* enterButtonOf(const std::vector<Button*>& buttons, Focused focused) {
    Button* defaultButton = nullptr;
    for (Button* button : buttons) {
        if (focused(*button)) {
            return button;
        }
        if (button->isDefault() && defaultButton == nullptr) {
            defaultButton = button;
        }
    }
    return defaultButton;
}

// Escape's button: the first cancel button, or null.
template <class Button> Button* cancelButtonOf(const std::vector<Button*>& buttons) {
    const auto cancel =
        std::ranges::find_if(buttons, [](const Button* button) { return button->isCancel(); });
    return cancel == buttons.end() ? nullptr : *cancel;
}

} // namespace toolkit
