/*
 * Shows a label's caption in a QLabel and, with autoSize, refits the widget after a layout, a new
 * caption or a font change. All three paths end in fitToText(), which leaves the box alone when
 * autoSize is off.
 */
#include "toolkit/qt/LabelPeer.h"

#include "toolkit/qt/QtText.h"

#include <QLabel>
#include <map>

namespace toolkit::qt {
namespace {

Qt::Alignment alignment(const layout::LabelSpec& design) {
    static const std::map<layout::HorizontalAlignment, Qt::Alignment> horizontal{
        {layout::HorizontalAlignment::left, Qt::AlignLeft},
        {layout::HorizontalAlignment::centre, Qt::AlignHCenter},
        {layout::HorizontalAlignment::right, Qt::AlignRight}};
    static const std::map<layout::VerticalAlignment, Qt::Alignment> vertical{
        {layout::VerticalAlignment::top, Qt::AlignTop},
        {layout::VerticalAlignment::centre, Qt::AlignVCenter},
        {layout::VerticalAlignment::bottom, Qt::AlignBottom}};
    // Combines one horizontal and one vertical flag, so right and bottom give AlignRight |
    // AlignBottom. A value missing from either map makes at() throw std::out_of_range.
    return horizontal.at(design.alignment) | vertical.at(design.layout);
}

} // namespace

LabelPeer::LabelPeer(const layout::ControlSpec& control, QWidget& parent,
                     const layout::LabelSpec& design)
    : WidgetPeer(control.name, std::make_unique<QLabel>(&parent), control.font),
      autoSize_(design.autoSize) {
    label().setTextFormat(Qt::PlainText);
    label().setAlignment(alignment(design));
    label().setWordWrap(design.wordWrap);
    // Not fitted here: the box gets its fitted size in laidOut().
    label().setText(toQString(design.caption));
}

QLabel& LabelPeer::label() const {
    return static_cast<QLabel&>(widget());
}

std::string LabelPeer::caption() const {
    return toStdString(label().text());
}

void LabelPeer::setCaption(const std::string& caption) {
    label().setText(toQString(caption));
    fitToText();
}

void LabelPeer::laidOut() {
    fitToText();
}

void LabelPeer::fontChanged() {
    // The base class does its part first, so that the text is measured after it.
    WidgetPeer::fontChanged();
    fitToText();
}

// A wrapping label keeps its width and takes the height of its lines.
void LabelPeer::fitToText() {
    if (!autoSize_) {
        return;
    }
    if (label().wordWrap()) {
        label().resize(label().width(), label().heightForWidth(label().width()));
    } else {
        // Without wrapping the size hint sets both width and height, replacing the width from the
        // layout.
        label().resize(label().sizeHint());
    }
}

} // namespace toolkit::qt
