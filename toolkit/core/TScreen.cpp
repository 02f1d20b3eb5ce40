/*
 * Keeps the application-wide cursor in one object and passes a change on only when the cursor
 * really differs.
 */
#include "toolkit/core/TScreen.h"

#include "toolkit/backend/WindowSystem.h"

namespace {

TScreen screen;

} // namespace

TScreen* Screen = &screen;

void TScreen::SetCursor(TCursor cursor) {
    if (cursor == cursor_) {
        return;
    }
    toolkit::backend::changeCursor(cursor_, cursor);
    cursor_ = cursor;
}
