#pragma once

#include "toolkit/backend/TControlPeer.h"
#include "toolkit/core/TFont.h"
#include "toolkit/layout/FormSpecs.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>

namespace toolkit::qt {

// The Qt side of a control: owns its widget and keeps the control's own visible, enabled and
// font state, which the widget shows. A form's peer overrides the geometry to speak in outer
// screen coordinates.
class WidgetPeer : public TControlPeer {
public:
    WidgetPeer(std::string name, std::unique_ptr<QWidget> widget, layout::FontSpec font);
    WidgetPeer(const WidgetPeer&) = delete;
    WidgetPeer& operator=(const WidgetPeer&) = delete;
    ~WidgetPeer() override;

    const std::string& name() const override { return name_; }
    QWidget& widget() const { return *widget_; }

    // The control this peer serves; set once the control exists.
    TControl* control() const { return control_; }
    void setControl(TControl& control) override { control_ = &control; }

    Rect geometry() const override;
    void setGeometry(const Rect& geometry) override;

    bool visible() const override { return visible_; }
    void setVisible(bool visible) override;
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;

    TFont& font() override { return font_; }

    // Takes the geometry, visibility and enabled state of its layout.
    void lay(const layout::ControlSpec& control);

    // A control docked to an edge of the form follows the client area's new size.
    virtual void dock(const QSize& clientSize);

    bool acceptsInput() const override;
    void setFocus() override;
    bool focused() const override;

    void setAccessibleName(const std::string& name) override;
    void setAccessibleDescription(const std::string& description) override;
    void announce(const std::string& news) override;

protected:
    // The layout's common properties are set.
    virtual void laidOut();
    // Shows the font after a change of its size; a control whose size follows its text
    // re-measures itself here.
    virtual void fontChanged();

private:
    std::string name_;
    QPointer<QWidget> widget_;
    layout::FontSpec fontSpec_;
    TFont font_;
    TControl* control_ = nullptr;
    bool visible_ = true;
    bool enabled_ = true;
};

// The Qt peer of any control the Qt backend built.
inline WidgetPeer& peerOf(const TControl& control) {
    return static_cast<WidgetPeer&>(control.Peer());
}

} // namespace toolkit::qt
