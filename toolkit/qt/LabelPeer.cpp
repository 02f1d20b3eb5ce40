#include "toolkit/qt/LabelPeer.h"

#include "toolkit/qt/LayoutObject.h"
#include "toolkit/qt/QtText.h"

#include <QLabel>

namespace toolkit::qt {
namespace {

Qt::Alignment alignment(LayoutObject& layout) {
    const Qt::Alignment horizontal =
        layout.choice<Qt::Alignment>("Alignment",
                                     {{"taLeftJustify", Qt::AlignLeft},
                                      {"taCenter", Qt::AlignHCenter},
                                      {"taRightJustify", Qt::AlignRight}},
                                     Qt::AlignLeft);
    const Qt::Alignment vertical = layout.choice<Qt::Alignment>(
        "Layout",
        {{"tlTop", Qt::AlignTop}, {"tlCenter", Qt::AlignVCenter}, {"tlBottom", Qt::AlignBottom}},
        Qt::AlignTop);
    return horizontal | vertical;
}

} // namespace

LabelPeer::LabelPeer(const ComponentSpec& component, LayoutObject& layout)
    : WidgetPeer(component.name, std::make_unique<QLabel>(&component.parent), component.font),
      autoSize_(layout.boolean("AutoSize", true)) {
    label().setTextFormat(Qt::PlainText);
    label().setAlignment(alignment(layout));
    label().setWordWrap(layout.boolean("WordWrap", false));
    label().setText(layout.optionalCaption("Caption").value_or(QString()));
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
        label().resize(label().sizeHint());
    }
}

} // namespace toolkit::qt
