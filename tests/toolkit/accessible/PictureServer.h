#pragma once

#include "toolkit/win32/WindowsApi.h"

// What a test asks of the picture in the other process. They are sent, not posted: when the
// call returns, the picture's events are out.
enum PictureCommand : UINT {
    kRenameSecondCell = WM_APP, // to kRenamedCell, and the picture repainted
    kAnnounceMove,              // kMoveNews
    kEndServing,
};
inline constexpr char kRenamedCell[] = "b1, red";
inline constexpr char kMoveNews[] = "Computer plays column 4";

// The picture window of vantel_accessible_picture_server, in a process of its own beside the
// test's, as a screen reader sees the program's. It ends with this object.
class PictureServer {
public:
    PictureServer();
    PictureServer(const PictureServer&) = delete;
    PictureServer& operator=(const PictureServer&) = delete;
    ~PictureServer();

    // Null when the process could make no window.
    HWND window() const { return window_; }
    void command(PictureCommand command) const;

private:
    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};
