// A picture window in a process of its own, for tests that read it from another process as a
// screen reader does. It writes its window's handle on standard output (0 when it could make
// no window), then obeys the commands of PictureServer.h until told to end. It leaves the
// thread's COM apartment to the accessible table, as the program does.
#include "PictureServer.h"
#include "PictureWindow.h"

#include <cstdint>
#include <cstdio>

int main() {
    std::vector<std::string> names = firstCellNames();
    PictureWindow picture(names);
    picture.onCommand = [&](UINT message) {
        switch (message) {
        case kRenameSecondCell:
            names[1] = kRenamedCell;
            picture.repaint();
            break;
        case kAnnounceMove:
            picture.table().announce(kMoveNews);
            break;
        case kEndServing:
            PostQuitMessage(0);
            break;
        }
    };
    std::printf("%llu\n", static_cast<unsigned long long>(
                              reinterpret_cast<std::uintptr_t>(picture.handle())));
    std::fflush(stdout);
    MSG message;
    while (picture.handle() && GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
    }
}
