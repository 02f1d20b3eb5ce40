#pragma once

#include "toolkit/TFont.h"
#include "toolkit/qt/FontSpec.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>

class TControl;

// The Qt side of a control: owns its widget and keeps the control's own visible, enabled and
// font state, which the widget shows. A form's peer overrides the geometry to speak in outer
// screen coordinates.
class TControlPeer {
public:
    TControlPeer(std::string name, std::unique_ptr<QWidget> widget, toolkit::qt::FontSpec font);
    TControlPeer(const TControlPeer&) = delete;
    TControlPeer& operator=(const TControlPeer&) = delete;
    virtual ~TControlPeer();

    const std::string& name() const { return name_; }
    QWidget& widget() const { return *widget_; }

    // The control this peer serves; set once the control exists.
    TControl* control() const { return control_; }
    void setControl(TControl& control) { control_ = &control; }

    virtual QRect geometry() const;
    virtual void setGeometry(const QRect& geometry);

    bool visible() const { return visible_; }
    virtual void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    TFont& font() { return font_; }
    const toolkit::qt::FontSpec& fontSpec() const { return fontSpec_; }

    // The layout has set the common properties (geometry, visibility, enabled state).
    virtual void laidOut();

    // A control docked to an edge of the form follows the client area's new size.
    virtual void dock(const QSize& clientSize);

    // Whether a key or click reaching this control now would act on it.
    bool acceptsInput() const;
    // The focus within the control's window, kept while the window is inactive.
    void setFocus();
    bool focused() const;

    // Only assistive technology sees these; a description that does not change sends nothing.
    void setAccessibleName(const std::string& name);
    void setAccessibleDescription(const std::string& description);
    void announce(const std::string& news);

protected:
    // Shows the font after a change of its size; a control whose size follows its text
    // re-measures itself here.
    virtual void fontChanged();

private:
    std::string name_;
    QPointer<QWidget> widget_;
    toolkit::qt::FontSpec fontSpec_;
    TFont font_;
    TControl* control_ = nullptr;
    bool visible_ = true;
    bool enabled_ = true;
};
