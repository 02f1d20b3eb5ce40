#pragma once

#include "toolkit/core/TScreen.h"

#include <functional>
#include <memory>
#include <string>

// What the toolkit's classes ask of a backend beyond its forms and controls.
namespace toolkit::backend {

// The window system, open while this lives.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;
};

// Opens the window system with the program's command line, from which it takes its own options
// (argv must outlive it), and installs the translation of the user's language. When no
// graphical display can be opened, one line on standard error says so and the program ends
// with a failure status.
std::unique_ptr<WindowSystem> openWindowSystem(int argc, char** argv);

// The name of the program's menu entry without ".desktop", by which the desktop knows it.
void setDesktopFileName(const std::string& name);

// Watches, while it lives, for the requests from outside to end the program (SIGTERM, SIGHUP and
// SIGINT here, the end of the session) and calls its handler on the window's thread at the first.
class TerminationWatch {
public:
    virtual ~TerminationWatch() = default;
};

std::unique_ptr<TerminationWatch> watchTermination(std::function<void()> onRequest);
// Holds those requests back until a watch begins: the program's first step, so that one made
// while it starts ends it by its own way.
void holdTerminationRequests();
// Whether a request came while they were held back.
bool heldTerminationRequestCame();

// Ends the process at once with the status, without unwinding; in tests, what they record.
void endProgram(int status);

// The message loop's steps: dispatch everything waiting, painting included; wait for the next
// message and dispatch what has come; make a wait return (callable while none waits).
void dispatchWaiting();
void waitAndDispatch();
void wakeMessageLoop();

// The standard error box with the error icon, titled `title`, until the user closes it; false,
// and nothing shown, while no window system is open.
bool showErrorBox(const std::string& title, const std::string& message);

// Hands `call` to the window's thread, to run where it dispatches messages; callable from any
// thread.
void postToWindowThread(std::function<void()> call);

// The cursor of the whole application changes from `shown` to `wanted`; crDefault is none of
// the application's own.
void changeCursor(TCursor shown, TCursor wanted);

} // namespace toolkit::backend
