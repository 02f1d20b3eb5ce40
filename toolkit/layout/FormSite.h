#pragma once

#include "toolkit/layout/FormSpecs.h"

#include <memory>
#include <string>
#include <vector>

class TControlPeer;
class TMenuItem;
class TMenuItemPeer;

namespace toolkit::layout {

class FormContents;

// A backend's side of the form builder: the form's peer while the builder fills it from the
// layout. The builder reads and checks every property, makes each component's peer here (a
// component's parent is made before it), wraps it in its control, and keeps the controls in
// contents(). A peer made here serves the control class of its maker (TLabelPeer for a label,
// TPushButtonPeer with TButtonPeer or TBitBtnPeer for the buttons, TStatusBarPeer, TImagePeer)
// and keeps what the form's keys need of it (buttons, mnemonics, the default and cancel button,
// the menu items' shortcuts) on its own.
class FormSite {
public:
    virtual ~FormSite() = default;

    virtual FormContents& contents() = 0;

    // Device pixels to a pixel of the densest screen a form may open on: the builder reads the
    // glyphs drawn for denser screens only up to that scale.
    virtual double densestPixelRatio() const = 0;

    virtual std::unique_ptr<TControlPeer> makeLabel(const ControlSpec& control,
                                                    const LabelSpec& label) = 0;
    virtual std::unique_ptr<TControlPeer> makeButton(const ControlSpec& control,
                                                     const ButtonSpec& button) = 0;
    virtual std::unique_ptr<TControlPeer> makeGlyphButton(const ControlSpec& control,
                                                          const GlyphButtonSpec& button) = 0;
    virtual std::unique_ptr<TControlPeer> makePanel(const ControlSpec& control,
                                                    const PanelSpec& panel) = 0;
    virtual std::unique_ptr<TControlPeer> makeStatusBar(const ControlSpec& control,
                                                        const StatusBarSpec& bar) = 0;
    virtual std::unique_ptr<TControlPeer> makeImage(const ControlSpec& control,
                                                    const ImageSpec& image) = 0;

    // The controls of one parent that take the focus with Tab, in the order Tab visits them.
    virtual void chainTabOrder(const std::vector<TControlPeer*>& controls) = 0;

    // A menu bar and its items, the items of an item being its submenu. Once the item exists
    // the builder hands it back with addMenuItem: it is the parent's next item, and its
    // shortcut works in the form from then on.
    virtual std::unique_ptr<TMenuItemPeer> makeMainMenu(const std::string& name) = 0;
    virtual std::unique_ptr<TMenuItemPeer> makeMenuItem(const MenuItemSpec& item,
                                                        TMenuItemPeer& parent) = 0;
    virtual void addMenuItem(TMenuItemPeer& parent, TMenuItem& item) = 0;
    // The main menu the form shows as its menu bar (a peer from makeMainMenu).
    virtual void setMainMenu(TMenuItemPeer& menu) = 0;

    // Every component is made: the form lays out its client area at the layout's client size.
    virtual void built() = 0;
};

} // namespace toolkit::layout

namespace toolkit::backend {

// Makes the window of a form, not yet shown, for the builder to fill. The peer is a TFormPeer
// and, until the builder has called built(), a layout::FormSite.
std::unique_ptr<TControlPeer> openForm(const layout::FormSpec& form);

} // namespace toolkit::backend
