#pragma once

#include "toolkit/backend/ControlPeers.h"
#include "toolkit/qt/ComponentFactory.h"
#include "toolkit/qt/WidgetPeer.h"

class QLabel;

namespace toolkit::qt {

class LayoutObject;

// A TLabel: plain text (never guessed rich text), "Alignment" and "Layout" place it in its
// box, "AutoSize" (on unless the layout says otherwise) fits the box to the text, and
// "WordWrap" breaks lines at the box's width, the height then following the text.
class LabelPeer : public WidgetPeer, public TLabelPeer {
public:
    LabelPeer(const ComponentSpec& component, LayoutObject& layout);

    std::string caption() const override;
    void setCaption(const std::string& caption) override;

    void laidOut() override;

protected:
    void fontChanged() override;

private:
    QLabel& label() const;
    void fitToText();

    bool autoSize_;
};

} // namespace toolkit::qt
