#pragma once

#include <functional>
#include <string>

// Where the application's error box goes: on the screen, or to a recorder that tests install.
namespace toolkit::errorBox {

using Recorder = std::function<void(const std::string& title, const std::string& message)>;

void setRecorder(Recorder recorder);
void show(const std::string& title, const std::string& message);
// Whether a box is on the screen now (or with its recorder), waiting for its OK.
bool anyOpen();

// While it lives, an error box is a line on standard error instead, whoever records them: the
// program is ending by itself and nobody may be there to click a box.
class ToStandardError {
public:
    ToStandardError();
    ~ToStandardError();

    ToStandardError(const ToStandardError&) = delete;
    ToStandardError& operator=(const ToStandardError&) = delete;

    // Whether an error was written since the object came to be.
    bool anyWritten() const;

private:
    bool previous_;
};

} // namespace toolkit::errorBox
