/*
 * Declares the cursor numbers and the shared screen object, whose cursor is crDefault until the
 * program sets another.
 */
#pragma once

using TCursor = int;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crHourGlass = -11;

// The screen: the application-wide cursor.
class TScreen {
public:
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

private:
    TCursor cursor_ = crDefault;
};

extern TScreen* Screen;
