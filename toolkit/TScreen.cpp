#include "toolkit/TScreen.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

TScreen screen;

Qt::CursorShape shapeOf(TCursor cursor) {
    return cursor == crHourGlass ? Qt::WaitCursor : Qt::ArrowCursor;
}

} // namespace

TScreen* Screen = &screen;

// One override cursor at most, for the whole application; crDefault has none.
void TScreen::SetCursor(TCursor cursor) {
    if (cursor == cursor_) {
        return;
    }
    if (qGuiApp) {
        if (cursor_ != crDefault) {
            QGuiApplication::restoreOverrideCursor();
        }
        if (cursor != crDefault) {
            QGuiApplication::setOverrideCursor(QCursor(shapeOf(cursor)));
        }
    }
    cursor_ = cursor;
}
