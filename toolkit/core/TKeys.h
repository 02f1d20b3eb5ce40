#pragma once

#include <cstdint>
#include <functional>

class TObject;

// A key as the program names it: a Windows virtual-key code. The digits and letters are their
// own characters ('0' to '9', 'A' to 'Z').
using WORD = std::uint16_t;

inline constexpr WORD VK_RETURN = 0x0D;
inline constexpr WORD VK_SPACE = 0x20;
inline constexpr WORD VK_LEFT = 0x25;
inline constexpr WORD VK_RIGHT = 0x27;
inline constexpr WORD VK_DOWN = 0x28;
inline constexpr WORD VK_NUMPAD0 = 0x60; // to VK_NUMPAD0 + 9

// The modifier keys held with a key, as a set of flags.
using TShiftState = std::uint8_t;
inline constexpr TShiftState ssShift = 1;
inline constexpr TShiftState ssAlt = 2;
inline constexpr TShiftState ssCtrl = 4;

// A key pressed: the handler sets Key to 0 when it has used the key.
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
