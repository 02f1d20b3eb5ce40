#include "toolkit/qt/FormPeer.h"

#include "toolkit/core/Dispatch.h"
#include "toolkit/core/MainLoop.h"
#include "toolkit/core/Modality.h"
#include "toolkit/core/TApplication.h"
#include "toolkit/core/TMenuItem.h"
#include "toolkit/qt/ComponentFactory.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/LayoutObject.h"
#include "toolkit/qt/MenuItemPeer.h"
#include "toolkit/qt/PushButtonPeer.h"
#include "toolkit/qt/QtGeometry.h"
#include "toolkit/qt/QtText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QIcon>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QMenuBar>
#include <algorithm>

namespace toolkit::qt {
namespace {

// The frame the layouts were designed with: borders and caption around the client area, and
// the menu bar's height when the form has one. Outer 304 x 356 is client 296 x 310.
constexpr int kDesignFrameWidth = 8;
constexpr int kDesignFrameHeight = 27;
constexpr int kDesignMenuBarHeight = 19;

enum class BorderStyle { single, dialog };
enum class Position { designed, defaultPosOnly };

Qt::WindowFlags windowFlags(LayoutObject& layout) {
    const BorderStyle style = layout.choice<BorderStyle>(
        "BorderStyle", {{"bsSingle", BorderStyle::single}, {"bsDialog", BorderStyle::dialog}},
        BorderStyle::single);
    const std::vector<QString> icons = layout.has("BorderIcons")
                                           ? layout.texts("BorderIcons")
                                           : std::vector<QString>{"biSystemMenu", "biMinimize"};
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags |= style == BorderStyle::dialog ? Qt::Dialog : Qt::Window;
    for (const QString& icon : icons) {
        if (icon == "biSystemMenu") {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        } else if (icon == "biMinimize") {
            flags |= style == BorderStyle::single ? Qt::WindowMinimizeButtonHint : Qt::Widget;
        } else if (icon != "biMaximize") {
            layout.fail("'BorderIcons' cannot hold '" + icon.toStdString() + "'");
        }
    }
    return flags;
}

FontSpec formFont(LayoutObject& layout) {
    const FontSpec base{"MS Sans Serif", 8, !layout.boolean("Scaled", true)};
    std::optional<LayoutObject> font = layout.optionalObject("Font");
    return font ? base.overriddenBy(*font) : base;
}

QIcon windowIcon(const QString& name) {
    const QStringList files =
        name == "MAINICON" ? QStringList{":/images/mainicon-32.xpm", ":/images/mainicon-16.xpm"}
                           : QStringList{name};
    QIcon icon;
    for (const QString& file : files) {
        icon.addFile(file);
    }
    return icon;
}

QKeyCombination keyOf(const QKeyEvent& event) {
    return QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key()));
}

// The program's code of the key, or 0 for a key it has no name for.
WORD virtualKey(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const int digit = key - Qt::Key_0;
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

std::unique_ptr<FormPeer> FormPeer::load(std::string_view layout) {
    const QString path = ":/layouts/" + toQString(layout) + ".json";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Exception("The layout '" + path.toStdString() + "' is missing");
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject()) {
        throw Exception("The layout '" + path.toStdString() +
                        "' is not a JSON object: " + error.errorString().toStdString());
    }
    LayoutObject object(document.object(), "layout '" + std::string(layout) + "'",
                        std::string(layout));
    auto peer = std::make_unique<FormPeer>(object);
    object.finish();
    return peer;
}

FormPeer::FormPeer(LayoutObject& layout)
    : WidgetPeer(layout.text("name").toStdString(),
                 std::make_unique<FormWindow>(windowFlags(layout)), formFont(layout)) {
    layout.text("class");
    window().setPeer(this);
    window().setWindowTitle(layout.optionalCaption("Caption").value_or(QString()));
    if (const auto icon = layout.optionalText("Icon")) {
        window().setWindowIcon(windowIcon(*icon));
    }
    readPosition(layout);
    closeHandler_ = layout.optionalText("OnClose").value_or(QString()).toStdString();
    keyDownHandler_ = layout.optionalText("OnKeyDown").value_or(QString()).toStdString();
    keyPreview_ = layout.boolean("KeyPreview", false);
    client_ = new QWidget(&window());
    designFrame_ = QSize(kDesignFrameWidth, kDesignFrameHeight);
    clientSize_ = QSize(layout.integer("ClientWidth"), layout.integer("ClientHeight"));
    buildComponents(layout.objects("components"), BuildSite{*this, *client_, fontSpec()});
    if (const auto menu = layout.optionalText("Menu")) {
        auto* mainMenu = dynamic_cast<TMenuItem*>(contents_.find(menu->toStdString()));
        if (!mainMenu || !peerOf(*mainMenu).menuBar()) {
            layout.fail("'Menu' names no main menu '" + menu->toStdString() + "'");
        }
        setMenuBar(*peerOf(*mainMenu).menuBar());
    }
    applyClientSize(clientSize_);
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

void FormPeer::readPosition(LayoutObject& layout) {
    const Position position = layout.choice<Position>(
        "Position",
        {{"poDesigned", Position::designed}, {"poDefaultPosOnly", Position::defaultPosOnly}},
        Position::designed);
    const QPoint designed(layout.optionalInteger("Left").value_or(0),
                          layout.optionalInteger("Top").value_or(0));
    if (position == Position::designed) {
        position_ = designed;
    }
}

Rect FormPeer::geometry() const {
    const QPoint corner =
        window().isVisible() ? window().frameGeometry().topLeft() : position_.value_or(QPoint());
    return toRect(QRect(corner, clientSize_ + designFrame_));
}

void FormPeer::setGeometry(const Rect& outer) {
    const QRect geometry = toQRect(outer);
    if (geometry.topLeft() != toQRect(this->geometry()).topLeft()) {
        position_ = geometry.topLeft();
        if (window().isVisible()) {
            window().move(*position_);
        }
    }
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
    menuBar_->setNativeMenuBar(false);
    menuBar_->show();
    designFrame_.setHeight(kDesignFrameHeight + kDesignMenuBarHeight);
}

// setFixedSize sets both limits, so a later size needs it again rather than a resize that the
// old limits would clamp.
void FormPeer::applyClientSize(QSize size) {
    clientSize_ = size.expandedTo(QSize(0, 0));
    const int menuHeight = menuBar_ ? menuBar_->heightForWidth(clientSize_.width()) : 0;
    if (menuBar_) {
        menuBar_->setGeometry(0, 0, clientSize_.width(), menuHeight);
    }
    client_->setGeometry(0, menuHeight, clientSize_.width(), clientSize_.height());
    window().setFixedSize(clientSize_.width(), menuHeight + clientSize_.height());
    for (WidgetPeer* docked : contents_.docked()) {
        docked->dock(clientSize_);
    }
}

void FormPeer::connectClose(std::string_view handler, TCloseEvent event) {
    if (handler != closeHandler_) {
        throw Exception("The layout of " + name() + " names no close handler '" +
                        std::string(handler) + "'");
    }
    form().OnClose = std::move(event);
}

void FormPeer::connectKey(std::string_view handler, TKeyEvent event) {
    if (handler != keyDownHandler_) {
        throw Exception("The layout of " + name() + " names no key handler '" +
                        std::string(handler) + "'");
    }
    form().OnKeyDown = std::move(event);
}

void FormPeer::showWindow() {
    contents_.requireConnected(name());
    if (!closeHandler_.empty() && !form().OnClose) {
        throw Exception("The handler '" + closeHandler_ + "' of " + name() + " is not connected");
    }
    if (!keyDownHandler_.empty() && !form().OnKeyDown) {
        throw Exception("The handler '" + keyDownHandler_ + "' of " + name() + " is not connected");
    }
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
    if (focusOnShow_ && focusOnShow_->isEnabled() && focusOnShow_->isVisibleTo(&window())) {
        focusOnShow_->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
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
    if (modalResult_ || window().isVisible()) {
        throw Exception("The form " + name() + " is already showing");
    }
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    modalResult_ = mrNone;
    window().setWindowModality(Qt::ApplicationModal);
    modality::enter(form());
    try {
        showWindow();
    } catch (...) {
        modality::leave(form());
        modalResult_.reset();
        throw;
    }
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
    if (!modalResult_ || result == mrNone) {
        return;
    }
    modalResult_ = result;
    window().close();
}

bool FormPeer::dispatch(const std::function<void()>& handler) const {
    return toolkit::dispatch(form(), handler);
}

void FormPeer::handleClose(QCloseEvent& event) {
    event.ignore();
    // The close box of a form behind a modal one is dead; the program's own Close() is not.
    if (event.spontaneous() && modality::blocks(form())) {
        return;
    }
    if (modalResult_ && *modalResult_ == mrNone) {
        modalResult_ = mrCancel;
    }
    TCloseAction action = caHide;
    const bool completed = runGuarded([this, &action] {
        if (form().OnClose) {
            form().OnClose(&form(), action);
        }
    });
    if (!completed || action == caNone || action == caMinimize) {
        if (modalResult_) {
            modalResult_ = mrNone;
        }
        if (completed && action == caMinimize) {
            window().showMinimized();
        }
        return;
    }
    event.accept();
    hidden();
    if (Application->MainForm() == &form()) {
        mainLoop::requestEnd();
    }
}

bool FormPeer::handleKey(const QKeyEvent& event) {
    if (modality::blocks(form())) {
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
    if (key == 0) {
        return false;
    }
    const TShiftState shift = shiftState(event);
    dispatch([this, &key, shift] { form().OnKeyDown(&form(), key, shift); });
    return key == 0;
}

PushButtonPeer* FormPeer::buttonOfKey(QKeyCombination key) const {
    if (key == QKeyCombination(Qt::Key_Return) || key == QKeyCombination(Qt::Key_Enter)) {
        return enterButton();
    }
    if (key == QKeyCombination(Qt::Key_Escape)) {
        const auto& buttons = contents_.buttons();
        const auto cancel = std::ranges::find_if(
            buttons, [](const PushButtonPeer* button) { return button->isCancel(); });
        return cancel == buttons.end() ? nullptr : *cancel;
    }
    return nullptr;
}

PushButtonPeer* FormPeer::enterButton() const {
    PushButtonPeer* defaultButton = nullptr;
    for (PushButtonPeer* button : contents_.buttons()) {
        if (&button->widget() == window().focusWidget()) {
            return button;
        }
        if (button->isDefault() && !defaultButton) {
            defaultButton = button;
        }
    }
    return defaultButton;
}

bool FormPeer::runShortcut(const QKeyEvent& event) const {
    const QKeyCombination key = keyOf(event);
    for (TMenuItem* item : contents_.menuItems()) {
        if (peerOf(*item).shortcut() == QKeySequence(key) && item->Enabled()) {
            peerOf(*item).choose();
            return true;
        }
    }
    return false;
}

bool FormPeer::pressMnemonic(const QKeyEvent& event) const {
    const QKeySequence key(keyOf(event));
    for (PushButtonPeer* button : contents_.buttons()) {
        if (!button->mnemonic().isEmpty() && button->mnemonic() == key && button->acceptsInput()) {
            button->press();
            return true;
        }
    }
    return false;
}

} // namespace toolkit::qt

std::unique_ptr<TControlPeer> toolkit::backend::loadForm(std::string_view layout) {
    return toolkit::qt::FormPeer::load(layout);
}
