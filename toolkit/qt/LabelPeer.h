#pragma once

#include "toolkit/backend/ControlPeers.h"
#include "toolkit/layout/FormSpecs.h"
#include "toolkit/qt/WidgetPeer.h"

class QLabel;

namespace toolkit::qt {

// A TLabel: plain text (never guessed rich text) placed in its box as the layout says, the box
// fitted to the text with autoSize, lines broken at the box's width with wordWrap, the height
// then following the text.
class LabelPeer : public WidgetPeer, public TLabelPeer {
public:
    LabelPeer(const layout::ControlSpec& control, QWidget& parent, const layout::LabelSpec& design);

    std::string caption() const override;
    void setCaption(const std::string& caption) override;

protected:
    void laidOut() override;
    void fontChanged() override;

private:
    QLabel& label() const;
    void fitToText();

    bool autoSize_;
};

} // namespace toolkit::qt
