/*
 * Shows one picture at a time in a window that the whole process shares. The constructor builds
 * the accessible table for that window, then puts its own pointer in the window's user data, where
 * the procedure finds it for each message. The table has the first say on a message, the test's
 * command handler the next, and Windows' default handling takes the rest. The destructor clears
 * the pointer, so the window lives on between pictures without reaching a dead one.
 */
#include "PictureWindow.h"

namespace {

constexpr wchar_t kClassName[] = L"VantelTestPicture";

// Null while no picture is attached, as during the window's creation; the procedure then falls
// through to the default handling.
PictureWindow* pictureOf(HWND window) {
    return reinterpret_cast<PictureWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

} // namespace

std::vector<std::string> firstCellNames() {
    return {"a1", "b1", "c1", "a2", "b2", "c2"};
}

LRESULT CALLBACK PictureWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (PictureWindow* picture = pictureOf(window)) {
        if (const auto answer = picture->table().handleMessage(message, wParam, lParam)) {
            return *answer;
        }
        if (message >= WM_APP && picture->onCommand) {
            picture->onCommand(message);
            return 0;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Under Wine without a window manager, hiding or destroying a shown window waits two seconds
// for the manager's answer; the end of the process takes the window at once. So the process
// keeps one window, and each picture gives it a table of its own.
HWND PictureWindow::sharedWindow() {
    // Made on the first call only. A failure is kept too: later calls return the same null without
    // another attempt.
    static const HWND window = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClassName;
        RegisterClassW(&windowClass);
        const RECT& box = kPictureBox;
        return CreateWindowExW(0, kClassName, L"Picture", WS_POPUP | WS_VISIBLE, box.left, box.top,
                               box.right - box.left, box.bottom - box.top, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    }();
    return window;
}

PictureWindow::PictureWindow(const std::vector<std::string>& names) : window_(sharedWindow()) {
    if (!window_) {
        return;
    }
    table_ = std::make_unique<toolkit::win32::accessible::AccessibleTable>(window_);
    table_->setName("Board");
    table_->setDescription("Red to play");
    // The callback refers to the caller's vector, which must therefore outlive its use and keep
    // six names; a name changed there shows at the next call. Row 1, column 2 reads index 1 * 3 +
    // 2 = 5, "c2" at the start.
    table_->setGrid(kRows, kColumns, [&names](int row, int column) {
        return names[static_cast<std::size_t>(row * kColumns + column)];
    });
    // Comes after the table is made, because the procedure uses the table of any picture it finds
    // here.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    pumpMessages();
}

PictureWindow::~PictureWindow() {
    if (window_) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    }
}

void PictureWindow::repaint() const {
    InvalidateRect(window_, nullptr, FALSE);
    // Sends the paint message straight to the procedure instead of leaving it to the message loop.
    UpdateWindow(window_);
}

void pumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageW(&message);
    }
}
