/*
 * Runs a form on a FormWindow: its geometry, showing and closing, modal loop and keyboard
 * handling, and the making of peers for its controls. The constructor only records the design;
 * controls and menus are then made through the make functions, which also register buttons, docked
 * controls and menu items, and built() applies the size at the end. Showing first checks that the
 * handlers are connected. Closing, by the user or through a modal result, is decided in
 * handleClose(), and modalResult_ holds a value exactly while showModal() is under way.
 */
#include "toolkit/qt/FormPeer.h"

#include "toolkit/core/Dispatch.h"
#include "toolkit/core/KeyButtons.h"
#include "toolkit/core/MainLoop.h"
#include "toolkit/core/Modality.h"
#include "toolkit/core/TMenuItem.h"
#include "toolkit/qt/BitBtnPeer.h"
#include "toolkit/qt/ButtonPeer.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/ImagePeer.h"
#include "toolkit/qt/LabelPeer.h"
#include "toolkit/qt/MenuItemPeer.h"
#include "toolkit/qt/PanelPeer.h"
#include "toolkit/qt/PushButtonPeer.h"
#include "toolkit/qt/QtGeometry.h"
#include "toolkit/qt/QtPicture.h"
#include "toolkit/qt/QtText.h"
#include "toolkit/qt/StatusBarPeer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>

namespace toolkit::qt {
namespace {

// The frame the layouts were designed with: borders and caption around the client area, and
// the menu bar's height when the form has one. Outer 304 x 356 is client 296 x 310.
constexpr int kDesignFrameWidth = 8;
constexpr int kDesignFrameHeight = 27;
// Counted only once a menu bar is set. In the example above the height is 310 + 27 + 19 = 356;
// without a menu it would be 337.
constexpr int kDesignMenuBarHeight = 19;

Qt::WindowFlags windowFlags(const layout::FormSpec& design) {
    // CustomizeWindowHint switches off Qt's default title bar hints, so the window gets only the
    // buttons added here and never asks for a maximise button.
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags |= design.borderStyle == layout::BorderStyle::dialog ? Qt::Dialog : Qt::Window;
    if (design.systemMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (design.minimizeBox) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    return flags;
}

QIcon windowIcon(const layout::FormSpec& design) {
    QIcon icon;
    for (const graphics::Picture& image : design.icon) {
        icon.addPixmap(toQPixmap(image));
    }
    return icon;
}

QKeyCombination keyOf(const QKeyEvent& event) {
    // The keypad flag is dropped so that keypad keys, Enter among them, compare equal to a key
    // without modifiers.
    return QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key()));
}

// The program's code of the key, or 0 for a key it has no name for.
WORD virtualKey(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const int digit = key - Qt::Key_0;
        // Keypad digits have codes of their own: 5 on the keypad gives VK_NUMPAD0 + 5, while 5 in
        // the main row gives the character '5'.
        return static_cast<WORD>(event.modifiers() & Qt::KeypadModifier ? VK_NUMPAD0 + digit
                                                                        : '0' + digit);
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return static_cast<WORD>('A' + (key - Qt::Key_A));
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    default:
        return 0;
    }
}

TShiftState shiftState(const QKeyEvent& event) {
    TShiftState shift = 0;
    shift |= event.modifiers() & Qt::ShiftModifier ? ssShift : 0;
    shift |= event.modifiers() & Qt::AltModifier ? ssAlt : 0;
    shift |= event.modifiers() & Qt::ControlModifier ? ssCtrl : 0;
    return shift;
}

} // namespace

FormPeer::FormPeer(const layout::FormSpec& design)
    : WidgetPeer(design.name, std::make_unique<FormWindow>(windowFlags(design)), design.font),
      events_(design.closeHandler, design.keyDownHandler) {
    window().setPeer(this);
    window().setWindowTitle(toQString(design.caption));
    if (!design.icon.empty()) {
        window().setWindowIcon(windowIcon(design));
    }
    if (design.position) {
        position_ = QPoint(design.position->x, design.position->y);
    }
    keyPreview_ = design.keyPreview;
    client_ = new QWidget(&window());
    designFrame_ = QSize(kDesignFrameWidth, kDesignFrameHeight);
    // Only stored for now. The menu bar and docked controls do not exist yet, so built() lays the
    // window out later.
    clientSize_ = QSize(design.clientSize.width, design.clientSize.height);
}

FormPeer::~FormPeer() = default;

// A form that goes while it is shown modally blocks the other forms no longer.
void FormPeer::detach() {
    modality::leave(form());
    window().setPeer(nullptr);
}

FormWindow& FormPeer::window() const {
    return static_cast<FormWindow&>(widget());
}

Rect FormPeer::geometry() const {
    // A visible window reports where it really is; a hidden one reports the place it will be shown
    // at, or (0, 0) when none was chosen.
    const QPoint corner =
        window().isVisible() ? window().frameGeometry().topLeft() : position_.value_or(QPoint());
    // The size uses the design frame, not the real one, so a 296 by 310 client without a menu is
    // 304 by 337 under any window manager.
    return toRect(QRect(corner, clientSize_ + designFrame_));
}

void FormPeer::setGeometry(const Rect& outer) {
    const QRect geometry = toQRect(outer);
    // An unchanged corner leaves position_ alone. A form without a position that is only resized
    // at (0, 0) thus still has its place chosen by the window system.
    if (geometry.topLeft() != toQRect(this->geometry()).topLeft()) {
        position_ = geometry.topLeft();
        if (window().isVisible()) {
            window().move(*position_);
        }
    }
    // Reverses geometry(): with a menu bar, outer 304 by 356 less 8 by 46 is client 296 by 310.
    const QSize client = geometry.size() - designFrame_;
    if (client != clientSize_) {
        applyClientSize(client);
    }
}

void FormPeer::setVisible(bool visible) {
    if (visible == window().isVisible()) {
        return;
    }
    if (visible) {
        showWindow();
    } else {
        // Called before hide(), because it reads the frame's position and the focused control
        // while the window is still up.
        hidden();
        window().hide();
    }
}

Size FormPeer::clientSize() const {
    return toSize(clientSize_);
}

std::string FormPeer::caption() const {
    return toStdString(window().windowTitle());
}

void FormPeer::close() {
    window().close();
}

TObject* FormPeer::find(std::string_view name) const {
    return contents_.find(name);
}

void FormPeer::connect(std::string_view handler, TNotifyEvent event) {
    contents_.connect(handler, event, name());
}

void FormPeer::setMenuBar(QMenuBar& menuBar) {
    menuBar_ = &menuBar;
    // The bar has to sit inside the window, where applyClientSize() reserves room for it, and not
    // in the desktop's global menu.
    menuBar_->setNativeMenuBar(false);
    menuBar_->show();
    designFrame_.setHeight(kDesignFrameHeight + kDesignMenuBarHeight);
}

// setFixedSize sets both limits, so a later size needs it again rather than a resize that the
// old limits would clamp.
void FormPeer::applyClientSize(QSize size) {
    // An outer size smaller than the frame would give a negative client size, so it is raised to
    // zero.
    clientSize_ = size.expandedTo(QSize(0, 0));
    // The real height is asked for, since a narrow bar may wrap. With a height of 22, a 296 by 310
    // client starts at y 22 in a window 332 high, so the client area keeps its full size.
    const int menuHeight = menuBar_ ? menuBar_->heightForWidth(clientSize_.width()) : 0;
    if (menuBar_) {
        menuBar_->setGeometry(0, 0, clientSize_.width(), menuHeight);
    }
    client_->setGeometry(0, menuHeight, clientSize_.width(), clientSize_.height());
    window().setFixedSize(clientSize_.width(), menuHeight + clientSize_.height());
    // Docking comes last because it depends on the final client size.
    for (WidgetPeer* docked : docked_) {
        docked->dock(clientSize_);
    }
}

void FormPeer::connectClose(std::string_view handler, TCloseEvent event) {
    events_.connectClose(form(), handler, std::move(event));
}

void FormPeer::connectKey(std::string_view handler, TKeyEvent event) {
    events_.connectKey(form(), handler, std::move(event));
}

void FormPeer::showWindow() {
    // Both checks come before anything is shown, so a form with an unconnected handler throws and
    // stays hidden.
    contents_.requireConnected(name());
    events_.requireConnected(form());
    if (position_) {
        window().move(*position_);
    }
    window().show();
    window().activateWindow();
    focusFirstControl();
}

// Qt moves the focus on to the next control when a window hides; the form reopens with the
// control that had it.
void FormPeer::hidden() {
    position_ = window().frameGeometry().topLeft();
    focusOnShow_ = window().focusWidget();
    // Input already waiting behind the close reaches the other forms, even while the pump
    // that dispatched the close is still on its way out of the modal loop.
    modality::leave(form());
}

void FormPeer::focusFirstControl() {
    // A remembered control is used only if it can still take the focus; otherwise the search below
    // starts from the window.
    if (focusOnShow_ && focusOnShow_->isEnabled() && focusOnShow_->isVisibleTo(&window())) {
        focusOnShow_->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    // The focus chain is a ring that leads back to the window, which ends the loop. If no control
    // accepts Tab, the focus is left as it is.
    for (QWidget* next = window().nextInFocusChain(); next != &window();
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() &&
            next->isVisibleTo(&window())) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

TModalResult FormPeer::showModal() {
    // A set modalResult_ marks a modal showing in progress even while its value is mrNone, so a
    // nested call is refused as well as one for a visible form.
    if (modalResult_ || window().isVisible()) {
        throw Exception("The form " + name() + " is already showing");
    }
    // A QPointer, because that window may be destroyed while the modal loop runs; it is then null
    // and is not activated.
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    modalResult_ = mrNone;
    window().setWindowModality(Qt::ApplicationModal);
    modality::enter(form());
    try {
        showWindow();
    } catch (...) {
        // showWindow() may throw for an unconnected handler. Without this the other forms would
        // stay blocked and the next showModal() would be refused as already showing.
        modality::leave(form());
        modalResult_.reset();
        throw;
    }
    // Events are processed here until the window is hidden, whether by a close or by
    // setVisible(false). Both ways have already called modality::leave() through hidden(), so the
    // call below is the second for one enter().
    mainLoop::runUntil([this] { return !window().isVisible(); });
    modality::leave(form());
    window().setWindowModality(Qt::NonModal);
    // The window that opened the dialog takes the keys again, as a window manager would do.
    if (previouslyActive && previouslyActive->isVisible()) {
        previouslyActive->activateWindow();
    }
    const TModalResult result = *modalResult_;
    modalResult_.reset();
    return result;
}

void FormPeer::setModalResult(TModalResult result) {
    // Lets ordinary buttons pass their result without a check: mrNone and results for a form not
    // shown modally have no effect.
    if (!modalResult_ || result == mrNone) {
        return;
    }
    // Stored before closing, since handleClose() passes it to runClose().
    modalResult_ = result;
    window().close();
}

bool FormPeer::dispatch(const std::function<void()>& handler) const {
    // Qualified because the member function of the same name would otherwise be found first.
    return toolkit::dispatch(form(), handler);
}

void FormPeer::handleClose(QCloseEvent& event) {
    // Refused from the start, so the early returns below keep the window open; only the last path
    // accepts the event.
    event.ignore();
    // The close box of a form behind a modal one is dead; the program's own Close() is not.
    if (event.spontaneous() && modality::blocks(form())) {
        return;
    }
    const CloseOutcome outcome = runClose(form(), modalResult_);
    if (outcome == CloseOutcome::minimised) {
        window().showMinimized();
    }
    if (outcome != CloseOutcome::hides) {
        return;
    }
    event.accept();
    // The window hides only after this event has been handled, so its position and focus can still
    // be read here.
    hidden();
}

// Returns true when the key has been used up. Menu shortcuts come first, then the form's
// OnKeyDown, then the buttons for Enter and Escape, and last the mnemonics, so an earlier stage
// can keep a key from a later one.
bool FormPeer::handleKey(const QKeyEvent& event) {
    if (modality::blocks(form())) {
        // A form behind a modal one swallows its keys rather than passing them on to its controls.
        return true;
    }
    // Someone works with the keyboard: from now on the focused control shows it, as on Windows.
    window().setAttribute(Qt::WA_KeyboardFocusChange);
    if (runShortcut(event) || previewKey(event)) {
        return true;
    }
    if (PushButtonPeer* button = buttonOfKey(keyOf(event))) {
        button->press();
        return true;
    }
    return pressMnemonic(event);
}

bool FormPeer::previewKey(const QKeyEvent& event) const {
    if (!keyPreview_ || !form().OnKeyDown) {
        return false;
    }
    WORD key = virtualKey(event);
    // Keys without a code must stop here: a zero after the handler means that it used the key, so
    // they would otherwise seem handled.
    if (key == 0) {
        return false;
    }
    const TShiftState shift = shiftState(event);
    // The key is passed by reference. A handler that sets it to 0 consumes it, and another value
    // lets the later stages see the original event.
    dispatch([this, &key, shift] { form().OnKeyDown(&form(), key, shift); });
    return key == 0;
}

PushButtonPeer* FormPeer::buttonOfKey(QKeyCombination key) const {
    // Compared with the bare keys, so Shift+Enter or Ctrl+Escape presses no button here. Keypad
    // Enter matches because keyOf() has dropped its flag.
    if (key == QKeyCombination(Qt::Key_Return) || key == QKeyCombination(Qt::Key_Enter)) {
        return enterButtonOf(buttons_, [this](const PushButtonPeer& button) {
            return &button.widget() == window().focusWidget();
        });
    }
    if (key == QKeyCombination(Qt::Key_Escape)) {
        return cancelButtonOf(buttons_);
    }
    return nullptr;
}

bool FormPeer::runShortcut(const QKeyEvent& event) const {
    const QKeyCombination key = keyOf(event);
    for (TMenuItem* item : menuItems_) {
        // An item without a shortcut has an empty sequence, which equals no key. A disabled item
        // is passed over and the search goes on, so a later enabled item with the same shortcut
        // can still run.
        if (peerOf(*item).shortcut() == QKeySequence(key) && item->Enabled()) {
            peerOf(*item).choose();
            return true;
        }
    }
    return false;
}

bool FormPeer::pressMnemonic(const QKeyEvent& event) const {
    const QKeySequence key(keyOf(event));
    for (PushButtonPeer* button : buttons_) {
        // The first button in order of creation wins when two share a mnemonic, provided it
        // accepts input; otherwise the next match is tried.
        if (!button->mnemonic().isEmpty() && button->mnemonic() == key && button->acceptsInput()) {
            button->press();
            return true;
        }
    }
    return false;
}

double FormPeer::densestPixelRatio() const {
    // Asked of the application rather than the window, which gives the highest ratio among the
    // screens.
    return qGuiApp->devicePixelRatio();
}

QWidget& FormPeer::parentWidget(const layout::ControlSpec& control) const {
    // A control without a parent goes into the client widget rather than the window, so its
    // coordinates start below the menu bar.
    return control.parent ? static_cast<WidgetPeer*>(control.parent)->widget() : *client_;
}

template <class Peer>
std::unique_ptr<Peer> FormPeer::placed(std::unique_ptr<Peer> peer,
                                       const layout::ControlSpec& control) {
    // Laid out after construction, when the widget exists. The make functions for controls share
    // this last step.
    peer->lay(control);
    return peer;
}

std::unique_ptr<TControlPeer> FormPeer::makeLabel(const layout::ControlSpec& control,
                                                  const layout::LabelSpec& label) {
    return placed(std::make_unique<LabelPeer>(control, parentWidget(control), label), control);
}

std::unique_ptr<TControlPeer> FormPeer::makeButton(const layout::ControlSpec& control,
                                                   const layout::ButtonSpec& button) {
    auto peer = std::make_unique<ButtonPeer>(control, parentWidget(control), button, *this);
    // Only a plain pointer is kept, since the caller receives ownership. It stays valid through
    // the move below, but the peer must not go while the form still handles keys.
    buttons_.push_back(peer.get());
    return placed(std::move(peer), control);
}

std::unique_ptr<TControlPeer> FormPeer::makeGlyphButton(const layout::ControlSpec& control,
                                                        const layout::GlyphButtonSpec& button) {
    auto peer = std::make_unique<BitBtnPeer>(control, parentWidget(control), button, *this);
    buttons_.push_back(peer.get());
    return placed(std::move(peer), control);
}

std::unique_ptr<TControlPeer> FormPeer::makePanel(const layout::ControlSpec& control,
                                                  const layout::PanelSpec& panel) {
    return placed(std::make_unique<PanelPeer>(control, parentWidget(control), panel), control);
}

std::unique_ptr<TControlPeer> FormPeer::makeStatusBar(const layout::ControlSpec& control,
                                                      const layout::StatusBarSpec& bar) {
    auto peer = std::make_unique<StatusBarPeer>(control, parentWidget(control), bar);
    // Kept so that applyClientSize() can dock the bar, first from built() and again after later
    // size changes.
    docked_.push_back(peer.get());
    return placed(std::move(peer), control);
}

std::unique_ptr<TControlPeer> FormPeer::makeImage(const layout::ControlSpec& control,
                                                  const layout::ImageSpec& image) {
    return placed(std::make_unique<ImagePeer>(control, parentWidget(control), image), control);
}

void FormPeer::chainTabOrder(const std::vector<TControlPeer*>& controls) {
    for (std::size_t i = 1; i < controls.size(); ++i) {
        // Links neighbours in the order of the list, which the caller has to sort beforehand. A
        // list of fewer than two controls changes nothing.
        QWidget::setTabOrder(&static_cast<WidgetPeer*>(controls[i - 1])->widget(),
                             &static_cast<WidgetPeer*>(controls[i])->widget());
    }
}

std::unique_ptr<TMenuItemPeer> FormPeer::makeMainMenu(const std::string& name) {
    return std::make_unique<MainMenuPeer>(name, *this);
}

std::unique_ptr<TMenuItemPeer> FormPeer::makeMenuItem(const layout::MenuItemSpec& item,
                                                      TMenuItemPeer& parent) {
    // The parent must be a peer made by this class, from makeMainMenu() or makeMenuItem(), as the
    // cast is not checked.
    return std::make_unique<MenuItemPeer>(item, static_cast<MenuItemPeer&>(parent), *this);
}

void FormPeer::addMenuItem(TMenuItemPeer& parent, TMenuItem& item) {
    static_cast<MenuItemPeer&>(parent).addChild(item);
    // The order of these calls is the order in which runShortcut() searches, so of two enabled
    // items with one shortcut the first added runs.
    menuItems_.push_back(&item);
}

void FormPeer::setMainMenu(TMenuItemPeer& menu) {
    // The menu bar is dereferenced without a test, so the peer passed in has to have one.
    setMenuBar(*static_cast<MenuItemPeer&>(menu).menuBar());
}

void FormPeer::built() {
    // Must follow the menu and the docked controls: it measures the menu bar, fixes the window's
    // size and docks the controls. Later size changes go through setGeometry().
    applyClientSize(clientSize_);
}

} // namespace toolkit::qt

// The caller owns the form's peer and still has to add its contents and call built() before
// showing it.
std::unique_ptr<TControlPeer> toolkit::backend::openForm(const toolkit::layout::FormSpec& form) {
    return std::make_unique<toolkit::qt::FormPeer>(form);
}
