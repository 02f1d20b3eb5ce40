#pragma once

#include "toolkit/layout/FormSpecs.h"

#include <QWidget>

namespace toolkit::qt {

using layout::Bevel;

// A panel with an outer and an inner one-pixel bevel and an optional centred caption.
class BevelPanel : public QWidget {
public:
    BevelPanel(QWidget* parent, Bevel outer, Bevel inner, QString caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bevel outer_;
    Bevel inner_;
    QString caption_;
};

} // namespace toolkit::qt
