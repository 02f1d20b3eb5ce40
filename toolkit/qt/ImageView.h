#pragma once

#include "toolkit/qt/AccessibleGrid.h"

#include <QPixmap>
#include <QWidget>
#include <optional>

class TBitmap;

namespace toolkit::qt {

class PictureTable;

// Shows a TBitmap at its own size from the top-left corner, or a picture, centred when asked.
// Pixels are never smoothed. The bitmap keeps the pixel ratio of the screen the view is on, so
// each of its device pixels lands on one pixel of the screen. With a grid, assistive technology
// sees the picture as a table (PictureTable).
class ImageView : public QWidget {
public:
    explicit ImageView(QWidget* parent);

    void setBitmap(TBitmap* bitmap);
    void setPicture(QPixmap picture, bool centred);
    // The bitmap's pixels have changed: they are shown at the next pump, and a screen reader
    // then hears of the cells whose names have changed.
    void bitmapChanged();

    void setAccessibleGrid(AccessibleGrid grid);
    const AccessibleGrid* accessibleGrid() const { return grid_ ? &*grid_ : nullptr; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    PictureTable* table();
    void tellChangedCells();

    TBitmap* bitmap_ = nullptr;
    std::optional<AccessibleGrid> grid_;
    // A comparison of the cells' names is waiting for the next pump.
    bool cellsToCompare_ = false;
    QPixmap picture_;
    bool centred_ = false;
};

} // namespace toolkit::qt
