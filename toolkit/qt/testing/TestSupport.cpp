/*
 * Drives the toolkit's forms from tests as a user would, and reads back what Qt shows. The Post
 * functions only queue a call for the driver object and return; the call runs when the event loop
 * is next pumped, in the order posted, also inside the loop of a modal form. The remaining queries
 * read the widgets and actions directly, at once. Start comes before everything else, since it
 * makes the application and the driver, and Finish comes last. Queued calls hold references to
 * forms, controls and menu items, which must live until the calls have run.
 */
#include "toolkit/testing/TestSupport.h"

#include "toolkit/core/MainLoop.h"
#include "toolkit/core/Modality.h"
#include "toolkit/core/TApplication.h"
#include "toolkit/core/TControl.h"
#include "toolkit/core/TForm.h"
#include "toolkit/core/TMenuItem.h"
#include "toolkit/qt/FormPeer.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/MenuItemPeer.h"
#include "toolkit/qt/QtText.h"
#include "toolkit/testing/ErrorBoxRecording.h"
#include "toolkit/testing/TestSupportAccess.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>

namespace TestSupport {
namespace {

using toolkit::qt::FormPeer;
using toolkit::qt::FormWindow;

// A call waiting in the event queue like any input event.
class DeferredCall : public QEvent {
public:
    explicit DeferredCall(std::function<void()> call)
        : QEvent(QEvent::User), call_(std::move(call)) {}
    void run() const { call_(); }

private:
    std::function<void()> call_;
};

// Runs the deferred calls. Only this file's post sends it user events, so the cast in event()
// relies on each of them being a DeferredCall.
class Driver : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) {
            return QObject::event(event);
        }
        static_cast<DeferredCall*>(event)->run();
        return true;
    }
};

// Empty before Start and after Finish.
std::unique_ptr<Driver>& driver() {
    static std::unique_ptr<Driver> instance;
    return instance;
}

void post(std::function<void()> call) {
    // Qt owns a posted event and deletes it after delivery, or when it is removed from the queue.
    QCoreApplication::postEvent(driver().get(), new DeferredCall(std::move(call)));
}

FormPeer& peerOf(const TForm& form) {
    return static_cast<FormPeer&>(form.Peer());
}

QWidget& windowOf(const TForm& form) {
    return peerOf(form).window();
}

// Picks the window that would get a user's key: an open menu first, then the innermost modal form,
// then Qt's active window, and last the main form. Null only when none of these exists.
QWidget* activeWindow() {
    if (QWidget* menu = QApplication::activePopupWidget()) {
        return menu;
    }
    if (const TForm* modal = toolkit::modality::innermost()) {
        return &windowOf(*modal);
    }
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible()) {
        return active;
    }
    TForm* main = Application->MainForm();
    return main ? &windowOf(*main) : nullptr;
}

// Qt's portable text calls the key "Esc", so "Escape" is translated first. An empty text (count 0)
// and a chord such as "Ctrl+K, Ctrl+C" (count 2) are refused.
QKeyCombination parseKey(const std::string& key) {
    const QString portable = key == "Escape" ? QString("Esc") : toolkit::qt::toQString(key);
    const QKeySequence sequence = QKeySequence::fromString(portable, QKeySequence::PortableText);
    if (sequence.count() != 1) {
        throw std::invalid_argument("Unknown key '" + key + "'");
    }
    return sequence[0];
}

// The text a key event carries beside its code. Any modifier, Shift included, leaves it empty.
QString keyText(QKeyCombination key) {
    if (key.keyboardModifiers() != Qt::NoModifier) {
        return {};
    }
    switch (key.key()) {
    case Qt::Key_Return:
        return "\r";
    case Qt::Key_Space:
        return " ";
    case Qt::Key_Escape:
        return QString(QChar(0x1b));
    default:
        // Codes below Key_Escape are characters: Key_A is 0x41, so it gives "A" and then "a".
        // Those above, such as arrows and function keys, have no text.
        return key.key() < Qt::Key_Escape ? QString(QChar(key.key())).toLower() : QString();
    }
}

void sendKey(QWidget& window, QKeyCombination key) {
    // A window remembers its focus widget even while it is not the active one, so keys reach the
    // right control without real activation.
    QWidget& target = window.focusWidget() ? *window.focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers(), keyText(key));
    QCoreApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers(), keyText(key));
    QCoreApplication::sendEvent(&target, &release);
}

// The events go straight to the widget with no hit test, so whatever lies over its centre does not
// intercept them.
void sendClick(QWidget& widget) {
    const QPointF centre = QRectF(widget.rect()).center();
    const QPointF global = widget.mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
    // The buttons still held are given as they stand after the event, hence NoButton on release.
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &release);
}

// An item can be clicked when it and every menu above it are shown.
bool clickable(const QAction& action) {
    if (!action.isVisible()) {
        return false;
    }
    // Climbs by QObject parent, passing over owners that are no menus. The enabled state is not
    // checked, as trigger() itself ignores an action that was explicitly disabled.
    for (const QObject* owner = action.parent(); owner; owner = owner->parent()) {
        if (const auto* menu = qobject_cast<const QMenu*>(owner);
            menu && !menu->menuAction()->isVisible()) {
            return false;
        }
    }
    return true;
}

// Rows are joined from top to bottom, one 0xAARRGGBB value a pixel, so pixel (x, y) is at y *
// width + x: in an image 10 wide, (3, 2) is at 23.
Image imageOf(const QImage& source) {
    const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    Image image{argb.width(), argb.height(), {}};
    image.pixels.reserve(static_cast<std::size_t>(argb.width()) * argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(argb.constScanLine(y));
        image.pixels.insert(image.pixels.end(), row, row + argb.width());
    }
    return image;
}

} // namespace

// The offscreen platform must be set before Qt's application is built, which is when Qt reads the
// variable. The 0 keeps a platform that the environment already names.
void Start() {
    // Listing the tests at build time starts the application too, without ctest's environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt keeps the arguments for the application's life; the tests give it none.
    static char programName[] = "vantel-tests";
    static char* arguments[] = {programName, nullptr};
    Application->Initialize(1, arguments);
    errorBoxRecording::start();
    // A repeated Start keeps the driver, and with it any calls still queued.
    if (!driver()) {
        driver() = std::make_unique<Driver>();
    }
}

void PostCall(std::function<void()> call) {
    post(std::move(call));
}

// The queued calls go first, because they may refer to forms that are about to be destroyed. The
// cursor is reset and the queue pumped at the end so that neither carries over into the next test.
void DestroyAllForms() {
    if (driver()) {
        QCoreApplication::removePostedEvents(driver().get());
    }
    TestSupportAccess::destroyForms();
    Screen->SetCursor(crDefault);
    QCoreApplication::processEvents();
}

// The forms go first, as their removal still pumps events; the driver, a QObject, goes before the
// shutdown.
void Finish() {
    DestroyAllForms();
    driver().reset();
    errorBoxRecording::stop();
    TestSupportAccess::shutdown();
}

// The pump paints the form, but also runs any calls posted earlier.
void ShowForm(TForm& form) {
    form.Show();
    QCoreApplication::processEvents();
}

// The key is parsed now, so a bad name throws to the test and not from inside the event loop. The
// window is chosen only when the call runs: a key posted before a modal form opens can reach that
// form.
void PostKey(const std::string& key) {
    const QKeyCombination combination = parseKey(key);
    post([combination] {
        if (QWidget* window = activeWindow()) {
            sendKey(*window, combination);
        }
    });
}

// Sends to this form whichever window is active, even when another form is modal.
void PostKeyTo(TForm& form, const std::string& key) {
    const QKeyCombination combination = parseKey(key);
    post([&form, combination] { sendKey(windowOf(form), combination); });
}

void PostClick(TControl& control) {
    post([&control] { sendClick(toolkit::qt::peerOf(control).widget()); });
}

// Does nothing, without an error, when the item or a menu above it is hidden.
void PostMenuClick(TMenuItem& item) {
    post([&item] {
        if (QAction* action = toolkit::qt::peerOf(item).action(); action && clickable(*action)) {
            action->trigger();
        }
    });
}

void PostMenuBarClick(TMenuItem& menu) {
    post([&menu] {
        QAction* action = toolkit::qt::peerOf(menu).action();
        // Only an action whose parent is the menu bar itself passes; for an item deeper down
        // nothing happens.
        auto* bar = action ? qobject_cast<QMenuBar*>(action->parent()) : nullptr;
        if (!bar) {
            return;
        }
        const QPointF centre = QRectF(bar->actionGeometry(action)).center();
        const QPointF global = bar->mapToGlobal(centre);
        QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // No release is needed: a menu bar opens its menu on the press.
        QCoreApplication::sendEvent(bar, &press);
    });
}

void PostKeyInMenu(TMenuItem& menu, const std::string& key) {
    const QKeyCombination combination = parseKey(key);
    post([&menu, combination] {
        QAction* action = toolkit::qt::peerOf(menu).action();
        auto* bar = action ? qobject_cast<QMenuBar*>(action->parent()) : nullptr;
        if (!bar) {
            return;
        }
        // Alt with a mnemonic gives the menu bar the keyboard focus, then opens the menu;
        // closing the menu gives the focus back.
        const QPointer<QWidget> focused = bar->window()->focusWidget();
        bar->setFocus(Qt::MenuBarFocusReason);
        bar->setActiveAction(action);
        if (QWidget* popup = QApplication::activePopupWidget()) {
            sendKey(*popup, combination);
            // For keys that leave the menu open, such as Down.
            popup->close();
        }
        // The key may have destroyed the widget that had the focus; the QPointer is null then.
        if (focused) {
            focused->setFocus(Qt::PopupFocusReason);
        }
    });
}

void PostCloseBox(TForm& form) {
    post([&form] {
        QWidget& window = windowOf(form);
        // With a native window the event takes the path of the window system's own close request.
        // A window never shown may have no handle yet, and is closed as a widget.
        if (QWindow* handle = window.windowHandle()) {
            QCloseEvent close;
            QCoreApplication::sendEvent(handle, &close);
        } else {
            window.close();
        }
    });
}

// Gives the place within the form's client area, however deeply the control is nested: a button at
// (5, 5) in a panel at (10, 20) of the client area gives (15, 25).
Rect ControlGeometry(const TControl& control) {
    const QWidget& widget = toolkit::qt::peerOf(control).widget();
    const FormPeer* form = FormWindow::formOf(widget);
    const QPoint corner = widget.mapTo(&form->client(), QPoint(0, 0));
    return {corner.x(), corner.y(), widget.width(), widget.height()};
}

Size ClientSize(const TForm& form) {
    const QSize size = peerOf(form).client().size();
    return {size.width(), size.height()};
}

// Includes the window's frame, unlike ClientSize.
Size OuterSize(const TForm& form) {
    const QSize size = windowOf(form).frameGeometry().size();
    return {size.width(), size.height()};
}

Mark ShownMark(const TMenuItem& item) {
    const QAction& action = *toolkit::qt::peerOf(item).action();
    if (!action.isCheckable()) {
        return Mark::none;
    }
    // Membership in an exclusive group decides before the checked state is looked at, so an
    // unchecked radio item also gives radioDot.
    if (action.actionGroup() && action.actionGroup()->isExclusive()) {
        return Mark::radioDot;
    }
    return action.isChecked() ? Mark::checkMark : Mark::emptyBox;
}

std::string ShownText(const TMenuItem& item) {
    return toolkit::qt::toStdString(toolkit::qt::peerOf(item).action()->text());
}

bool ShownVisible(const TMenuItem& item) {
    return toolkit::qt::peerOf(item).action()->isVisible();
}

bool ShownEnabled(const TMenuItem& item) {
    return toolkit::qt::peerOf(item).action()->isEnabled();
}

int FontPixels(const TControl& control) {
    // QFontInfo describes the font actually used, so it gives pixels even where the size was set
    // in points.
    return QFontInfo(toolkit::qt::peerOf(control).widget().font()).pixelSize();
}

std::string DesktopFileName() {
    return QGuiApplication::desktopFileName().toStdString();
}

TCursor OverrideCursor() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    // No override cursor, or one of another shape, counts as crDefault.
    return cursor && cursor->shape() == Qt::WaitCursor ? crHourGlass : crDefault;
}

bool IsShowing(const TForm& form) {
    return windowOf(form).isVisible();
}

bool HasFocus(const TControl& control) {
    const QWidget& widget = toolkit::qt::peerOf(control).widget();
    // Asks the window for its focus widget instead of calling hasFocus(), which would be false
    // while the window is inactive.
    return widget.window()->focusWidget() == &widget;
}

// Null when no form is modal and Qt has no active window, or that window belongs to no form.
TForm* ActiveForm() {
    if (const TForm* modal = toolkit::modality::innermost()) {
        return const_cast<TForm*>(modal);
    }
    QWidget* active = QApplication::activeWindow();
    FormPeer* peer = active ? FormWindow::formOf(*active) : nullptr;
    return peer ? &peer->form() : nullptr;
}

Frame FrameOf(const TForm& form) {
    const QWidget& window = windowOf(form);
    const Qt::WindowFlags flags = window.windowFlags();
    return {flags.testFlag(Qt::WindowMinimizeButtonHint),
            flags.testFlag(Qt::WindowMaximizeButtonHint), flags.testFlag(Qt::WindowCloseButtonHint),
            window.minimumSize() != window.maximumSize()};
}

// Has the widget paint itself anew into an image, whereas ClientPixel reads what was already
// painted.
Image Render(const TControl& control) {
    return imageOf(toolkit::qt::peerOf(control).widget().grab().toImage());
}

// The window system's copy of the window as the last pump painted it. The offscreen platform's
// window grab cuts that copy at the window's size in logical pixels, so on a high-density
// screen it loses all but a corner; the backing store holds every device pixel.
QImage shownWindow(QWidget& window) {
    // There is no backing store until the window has been created for showing; the type check
    // makes the cast below valid.
    QPaintDevice* device = window.backingStore() ? window.backingStore()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) {
        throw std::logic_error("The window has no image of its own to read");
    }
    return *static_cast<QImage*>(device);
}

// Takes x and y in logical pixels from the client area's corner; the form must have been shown and
// painted.
std::uint32_t ClientPixel(const TForm& form, int x, int y) {
    const QPoint spot = peerOf(form).client().pos() + QPoint(x, y);
    const QImage shown = shownWindow(windowOf(form));
    const double ratio = shown.devicePixelRatio();
    const auto middle = [ratio](int logical) {
        // Samples the device pixel at the logical pixel's middle: at ratio 2, logical 10 gives
        // floor(10.5 * 2) = 21; at ratio 1 it stays 10.
        return static_cast<int>(std::floor((logical + 0.5) * ratio));
    };
    return shown.pixel(middle(spot.x()), middle(spot.y()));
}

} // namespace TestSupport
