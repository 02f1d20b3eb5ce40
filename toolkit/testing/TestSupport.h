#pragma once

#include "toolkit/backend/Geometry.h"
#include "toolkit/core/TScreen.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TControl;
class TForm;
class TMenuItem;

// What tests need to drive forms as a user would and to read back what the screen shows,
// without the window system's own types; each backend implements it. Events posted here wait
// in the queue like real input: the next message pump (ProcessMessages, a modal loop, Run)
// dispatches them, so they can land inside a handler that pumps.
namespace TestSupport {

using Rect = toolkit::Rect;
using Size = toolkit::Size;

struct ErrorBox {
    std::string title;
    std::string message;
    bool operator==(const ErrorBox&) const = default;
};

// Pixels as 0xAARRGGBB, row by row.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t pixel(int x, int y) const { return pixels[y * width + x]; }
};

// What a menu item shows in its check column.
enum class Mark { none, checkMark, emptyBox, radioDot };

// Starts the application object (call Application->Initialize() yourself or let this do it)
// with the error box recorded instead of shown. Run the tests with QT_QPA_PLATFORM=offscreen.
void Start();
// Destroys every form (the last created first) and drops events still waiting, so that the
// next test starts clean; the application object stays.
void DestroyAllForms();
// Destroys the forms and leaves the window system (the end of a test program).
void Finish();

// Runs `observer` at the start of every ProcessMessages, before it dispatches anything, so that
// what the observer posts lands inside that very pump. An empty observer removes it.
void SetPumpObserver(std::function<void()> observer);

// Runs `call` when a pump dispatches it, as it would dispatch input: also inside a modal loop.
void PostCall(std::function<void()> call);

// Records how the program would end after a termination signal, instead of ending the test; an
// empty recorder puts back the real end.
void SetProgramEnd(std::function<void(int status)> recorder);

// The error boxes shown since the last call, oldest first.
std::vector<ErrorBox> TakeErrorBoxes();
// Runs `observer` while each error box is open, after it is recorded, as a user would look at
// it: what the observer pumps lands while the box waits for its OK. An empty observer removes it.
void SetErrorBoxObserver(std::function<void()> observer);

// Shows a form without a loop of its own, as Run does for the main form.
void ShowForm(TForm& form);

// Keys: "F2", "F12", "Alt+3", "Return", "Escape", "Space", a letter or digit. PostKey sends to
// the window that has the keys when the event is dispatched (an open menu, else the open modal
// form, if any), to its focused control; PostKeyTo to the given form.
void PostKey(const std::string& key);
void PostKeyTo(TForm& form, const std::string& key);
// A left-button click in the middle of the control.
void PostClick(TControl& control);
// Choosing the item in its menu, as a mouse click would (only an enabled, visible item of a
// form that takes input can be clicked).
void PostMenuClick(TMenuItem& item);
// A press of the mouse on the menu-bar entry of `menu`: its menu opens and has the keys until
// a key or a click closes it.
void PostMenuBarClick(TMenuItem& menu);
// A key pressed while the menu-bar entry's menu is open, as after Alt with its mnemonic; the
// menu closes afterwards.
void PostKeyInMenu(TMenuItem& menu, const std::string& key);
// The close box of the form's title bar.
void PostCloseBox(TForm& form);

// The control's place relative to the client area of its form.
Rect ControlGeometry(const TControl& control);
Size ClientSize(const TForm& form);
// The window's size on the screen, frame included (no frame on the offscreen platform).
Size OuterSize(const TForm& form);
Mark ShownMark(const TMenuItem& item);
// The text the item shows in its menu, shortcut column included ("&New game\tF2").
std::string ShownText(const TMenuItem& item);
bool ShownVisible(const TMenuItem& item);
bool ShownEnabled(const TMenuItem& item);
// The font size the control shows, in pixels.
int FontPixels(const TControl& control);
// The name of the menu entry by which the desktop knows the running program.
std::string DesktopFileName();
// The cursor the whole application shows.
TCursor OverrideCursor();
// Whether the form's window is on the screen.
bool IsShowing(const TForm& form);
// Whether the control is the one its form's window gives the keys to.
bool HasFocus(const TControl& control);
// The form whose window is active (the open modal form while there is one), or null.
TForm* ActiveForm();
// The window frame's buttons and whether the user can resize it.
struct Frame {
    bool minimizeBox = false;
    bool maximizeBox = false;
    bool closeBox = false;
    bool resizable = false;
    bool operator==(const Frame&) const = default;
};
Frame FrameOf(const TForm& form);

// Texts in other languages. UseLanguage switches the translation that forms created from now
// on show and that Translated returns: "de"; empty or "en" for English. False (and English)
// when the program has no such translation.
bool UseLanguage(const std::string& language);
// The key that chooses the item through the mnemonic of its caption ("Alt+G"), or empty.
std::string Mnemonic(const TMenuItem& item);
// Every text of the form that its control cannot show whole, as the control's font measures
// it, each with what it lacks: a caption wider or (wrapped) taller than its control, a control
// that reaches out of its parent or over a sibling that shows text too, a menu-bar entry
// without room in the bar. Empty when every text shows whole.
std::vector<std::string> CutTexts(const TForm& form);

// What assistive technology reads of a control: its role as Qt names it ("Table", "Button",
// "Window"), its name and its description.
struct Accessible {
    std::string role;
    std::string name;
    std::string description;
    bool operator==(const Accessible&) const = default;
};
Accessible AccessibleOf(const TControl& control);
// The names of the cells of a control that shows a table, row by row from the top.
std::vector<std::string> AccessibleCellNames(const TControl& control);

// The control painted afresh, as it is now, in the screen's device pixels (twice the control's
// width and height at a device pixel ratio of 2).
Image Render(const TControl& control);
// A pixel of the form's client area as the screen shows it: what the last pump painted. Where
// a pixel spans several device pixels, the one under its middle, as TBitmap::Pixel reads.
std::uint32_t ClientPixel(const TForm& form, int x, int y);

} // namespace TestSupport
