#pragma once

#include "toolkit/backend/Geometry.h"
#include "toolkit/core/TControl.h"

#include <string>

// A backend's side of a control: the window-system object that shows it. It keeps the
// control's visible, enabled and font state, which the screen shows. The peer of a control of
// a class with more to it (a label's caption, a button's press) also implements that class's
// peer (TLabelPeer, ...). Geometry is in pixels within the parent's client area; a form's peer
// speaks in outer screen coordinates.
class TControlPeer {
public:
    virtual ~TControlPeer() = default;

    // The control this peer serves; told once the control exists.
    virtual void setControl(TControl& control) = 0;
    virtual const std::string& name() const = 0;

    virtual toolkit::Rect geometry() const = 0;
    virtual void setGeometry(const toolkit::Rect& geometry) = 0;

    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;

    // Whether a key or click reaching this control now would act on it.
    virtual bool acceptsInput() const = 0;
    // The focus within the control's window, kept while the window is inactive.
    virtual void setFocus() = 0;
    virtual bool focused() const = 0;

    // The font the control shows; the peer follows each change of it.
    virtual TFont& font() = 0;

    // Only assistive technology sees these; a description that does not change sends nothing,
    // while news is sent even when it is the same as the last.
    virtual void setAccessibleName(const std::string& name) = 0;
    virtual void setAccessibleDescription(const std::string& description) = 0;
    virtual void announce(const std::string& news) = 0;
};

// The peer of `control` for the control's own class (TLabelPeer for a TLabel, ...).
template <class ClassPeer> ClassPeer& classPeerOf(const TControl& control) {
    return dynamic_cast<ClassPeer&>(control.Peer());
}
