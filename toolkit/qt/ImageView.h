#pragma once

#include <QPixmap>
#include <QWidget>

class TBitmap;

namespace toolkit::qt {

// Shows a TBitmap at its own size from the top-left corner, or a picture, centred when asked.
// Pixels are never smoothed.
class ImageView : public QWidget {
public:
    explicit ImageView(QWidget* parent);

    void setBitmap(const TBitmap* bitmap);
    void setPicture(QPixmap picture, bool centred);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TBitmap* bitmap_ = nullptr;
    QPixmap picture_;
    bool centred_ = false;
};

} // namespace toolkit::qt
