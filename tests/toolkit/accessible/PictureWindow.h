#pragma once

#include "toolkit/win32/accessible/AccessibleTable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The picture of the tests: 100 × 50 pixels at (40, 30) on the screen, 2 rows of 3 cells, so
// that the division leaves remainders: the columns start at 0, 33 and 66, the rows at 0 and 25.
inline constexpr RECT kPictureBox{40, 30, 140, 80};
inline constexpr int kRows = 2;
inline constexpr int kColumns = 3;

// The cells' names as the pictures start, in reading order.
std::vector<std::string> firstCellNames();

// A borderless window of the test's own at kPictureBox (one for the whole process), whose
// procedure passes every message to the picture's accessible table first, as the backend's
// picture control does. The table is named "Board", described "Red to play" and has its cells
// named by `names`, in reading order.
class PictureWindow {
public:
    explicit PictureWindow(const std::vector<std::string>& names);
    PictureWindow(const PictureWindow&) = delete;
    PictureWindow& operator=(const PictureWindow&) = delete;
    ~PictureWindow();

    // Null when Wine could make no window.
    HWND handle() const { return window_; }
    toolkit::win32::accessible::AccessibleTable& table() { return *table_; }
    // Paints the whole window again at once.
    void repaint() const;

    // Messages from WM_APP on, which the window obeys for the test.
    std::function<void(UINT message)> onCommand;

private:
    static HWND sharedWindow();
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    std::unique_ptr<toolkit::win32::accessible::AccessibleTable> table_;
};

// Dispatches what is waiting for the thread.
void pumpMessages();
