#include "toolkit/core/TMenuItem.h"
#include "toolkit/win32/BitBtnPeer.h"
#include "toolkit/win32/ButtonPeer.h"
#include "toolkit/win32/FormPeer.h"
#include "toolkit/win32/ImagePeer.h"
#include "toolkit/win32/LabelPeer.h"
#include "toolkit/win32/MenuItemPeer.h"
#include "toolkit/win32/PanelPeer.h"
#include "toolkit/win32/StatusBarPeer.h"

// The form builder's side of a form on Win32: each component a child window of the form or of
// its panel, each menu item an item of the form's menu bar or of a submenu.
namespace toolkit::win32 {
namespace {

// Menu items' identifiers, apart from those of the controls' notifications.
constexpr UINT kFirstMenuItemId = 1000;
constexpr double kDesignDpi = 96.0;

} // namespace

HWND FormPeer::parentWindow(const layout::ControlSpec& control) const {
    return control.parent ? static_cast<WindowPeer&>(*control.parent).handle() : handle();
}

// What every control has, and the place in the list of those that follow the density. A control
// made later lies in front of those before it, where they overlap (Windows puts a new child
// behind its siblings).
std::unique_ptr<TControlPeer> FormPeer::placed(std::unique_ptr<WindowPeer> peer,
                                               const layout::ControlSpec& control) {
    SetWindowPos(peer->handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    peer->setGeometry(control.geometry);
    peer->setVisible(control.visible);
    peer->setEnabled(control.enabled);
    controls_.push_back(peer.get());
    return peer;
}

template <class Peer, class Details>
std::unique_ptr<TControlPeer> FormPeer::make(const layout::ControlSpec& control,
                                             const Details& details) {
    return placed(std::make_unique<Peer>(parentWindow(control), control, details), control);
}

double FormPeer::densestPixelRatio() const {
    return GetDpiForSystem() / kDesignDpi;
}

std::unique_ptr<TControlPeer> FormPeer::makeLabel(const layout::ControlSpec& control,
                                                  const layout::LabelSpec& label) {
    return make<LabelPeer>(control, label);
}

std::unique_ptr<TControlPeer> FormPeer::makeButton(const layout::ControlSpec& control,
                                                   const layout::ButtonSpec& button) {
    auto peer = std::make_unique<ButtonPeer>(parentWindow(control), *this, control, button);
    buttons_.push_back(peer.get());
    return placed(std::move(peer), control);
}

std::unique_ptr<TControlPeer> FormPeer::makeGlyphButton(const layout::ControlSpec& control,
                                                        const layout::GlyphButtonSpec& button) {
    auto peer = std::make_unique<BitBtnPeer>(parentWindow(control), *this, control, button);
    buttons_.push_back(peer.get());
    return placed(std::move(peer), control);
}

std::unique_ptr<TControlPeer> FormPeer::makePanel(const layout::ControlSpec& control,
                                                  const layout::PanelSpec& panel) {
    return make<PanelPeer>(control, panel);
}

std::unique_ptr<TControlPeer> FormPeer::makeStatusBar(const layout::ControlSpec& control,
                                                      const layout::StatusBarSpec& bar) {
    auto peer = std::make_unique<StatusBarPeer>(parentWindow(control), control, bar);
    docked_.push_back(peer.get());
    return placed(std::move(peer), control);
}

std::unique_ptr<TControlPeer> FormPeer::makeImage(const layout::ControlSpec& control,
                                                  const layout::ImageSpec& image) {
    return make<ImagePeer>(control, image);
}

// Tab visits the controls of a window in their order from the top of its children: each goes
// right behind the one before it.
void FormPeer::chainTabOrder(const std::vector<TControlPeer*>& controls) {
    for (std::size_t i = 1; i < controls.size(); ++i) {
        SetWindowPos(static_cast<WindowPeer*>(controls[i])->handle(),
                     static_cast<WindowPeer*>(controls[i - 1])->handle(), 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

std::unique_ptr<TMenuItemPeer> FormPeer::makeMainMenu(const std::string& name) {
    return std::make_unique<MainMenuPeer>(name, *this);
}

std::unique_ptr<TMenuItemPeer> FormPeer::makeMenuItem(const layout::MenuItemSpec& item,
                                                      TMenuItemPeer& parent) {
    const auto id = static_cast<UINT>(kFirstMenuItemId + menuItems_.size());
    auto peer = std::make_unique<MenuItemPeer>(item, static_cast<MenuItemPeer&>(parent), *this, id);
    menuItems_.push_back(peer.get());
    return peer;
}

void FormPeer::addMenuItem(TMenuItemPeer& parent, TMenuItem& item) {
    static_cast<MenuItemPeer&>(parent).addChild(item);
    acceleratorsWanted_ = true;
}

// As Windows' own dialogs do, the focus frame and the mnemonics' underlines wait for the
// keyboard: the first key, or Alt, shows them.
void FormPeer::built() {
    applyClientSize(clientSize_);
    SendMessageW(handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS | UISF_HIDEACCEL),
                 0);
}

} // namespace toolkit::win32

namespace toolkit::backend {

std::unique_ptr<TControlPeer> openForm(const layout::FormSpec& form) {
    return std::make_unique<win32::FormPeer>(form);
}

} // namespace toolkit::backend
