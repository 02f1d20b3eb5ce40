#include "toolkit/backend/WindowSystem.h"

#include "toolkit/core/ProgramEnd.h"
#include "toolkit/registry/win32/WideText.h"
#include "toolkit/win32/Cursor.h"
#include "toolkit/win32/KeyRouting.h"
#include "toolkit/win32/MessageLoop.h"
#include "toolkit/win32/PostedCalls.h"
#include "toolkit/win32/TerminationWatch.h"
#include "toolkit/win32/Translation.h"

#include <commctrl.h>
#include <optional>
#include <stdexcept>

namespace toolkit::win32 {
namespace {

// The common controls, the hidden window that posted calls reach, the forms' key routing and
// the translation of the user's interface language.
class OpenWindowSystem : public backend::WindowSystem {
public:
    OpenWindowSystem() {
        INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                      ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
        if (!InitCommonControlsEx(&controls)) {
            throw std::runtime_error("The common controls cannot be opened");
        }
        messageLoop::setKeyFilter(keyRouting::routeKey);
        translation::installForUser();
        open() = this;
    }
    ~OpenWindowSystem() override {
        open() = nullptr;
        messageLoop::setKeyFilter(nullptr);
    }
    OpenWindowSystem(const OpenWindowSystem&) = delete;
    OpenWindowSystem& operator=(const OpenWindowSystem&) = delete;

    static OpenWindowSystem*& open() {
        static OpenWindowSystem* current = nullptr;
        return current;
    }

    PostedCalls& posted() { return posted_; }

private:
    PostedCalls posted_;
};

// The window that is active now, when it is one of the program's.
HWND activeOwnWindow() {
    const HWND active = GetActiveWindow();
    return active && GetWindowThreadProcessId(active, nullptr) == GetCurrentThreadId() ? active
                                                                                       : nullptr;
}

} // namespace
} // namespace toolkit::win32

namespace toolkit::backend {

// Windows itself is always there: a desktop program has no display to open, and it takes no
// options of the window system's from the command line.
std::unique_ptr<WindowSystem> openWindowSystem(int, char**) {
    return std::make_unique<win32::OpenWindowSystem>();
}

// Windows knows the program by its Start-menu entry and its program file; there is nothing
// to name.
void setDesktopFileName(const std::string&) {}

std::unique_ptr<TerminationWatch> watchTermination(std::function<void()> onRequest) {
    return std::make_unique<win32::TerminationWatch>(std::move(onRequest));
}

void holdTerminationRequests() {
    win32::TerminationWatch::holdRequests();
}

bool heldTerminationRequestCame() {
    return win32::TerminationWatch::heldRequestCame();
}

void endProgram(int status) {
    programEnd::end(status);
}

void dispatchWaiting() {
    win32::messageLoop::dispatchWaiting();
}

void waitAndDispatch() {
    win32::messageLoop::waitAndDispatch();
}

void wakeMessageLoop() {
    postToWindowThread([] {});
}

bool showErrorBox(const std::string& title, const std::string& message) {
    if (!win32::OpenWindowSystem::open()) {
        return false;
    }
    MessageBoxW(win32::activeOwnWindow(), registry::wideText(message).c_str(),
                registry::wideText(title).c_str(), MB_OK | MB_ICONERROR);
    return true;
}

void postToWindowThread(std::function<void()> call) {
    if (auto* open = win32::OpenWindowSystem::open()) {
        open->posted().post(std::move(call));
    }
}

void changeCursor(TCursor, TCursor wanted) {
    win32::cursor::set(wanted);
}

} // namespace toolkit::backend
