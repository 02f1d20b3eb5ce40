#pragma once

#include <string>
#include <thread>

// A display whose X server refuses every connection with its reason, as a busy server that has
// reached its limit of clients does. It listens on the display's socket in /tmp/.X11-unix while
// the object lives.
class RefusingDisplay {
public:
    explicit RefusingDisplay(std::string reason);
    ~RefusingDisplay();
    RefusingDisplay(const RefusingDisplay&) = delete;
    RefusingDisplay& operator=(const RefusingDisplay&) = delete;

    // ":N", for DISPLAY.
    std::string name() const { return ":" + std::to_string(number_); }

private:
    void refuse(int client) const;

    std::string reason_;
    int number_ = 0;
    std::string socketPath_;
    int listening_ = -1;
    std::thread server_;
};
