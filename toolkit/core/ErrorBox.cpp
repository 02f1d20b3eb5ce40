/*
 * An error goes to standard error, to a recorder or to the window system's box, as show decides
 * from the state kept here. ToStandardError switches the first route on for its lifetime and notes
 * whether a line was written. OpenBox counts the boxes that are waiting, which anyOpen reports.
 */
#include "toolkit/core/ErrorBox.h"

#include "toolkit/backend/WindowSystem.h"

#include <iostream>
#include <utility>

namespace toolkit::errorBox {
namespace {

// A local static is built on first use, so the recorder is ready even for a call made during
// static initialization.
Recorder& recorder() {
    static Recorder installed;
    return installed;
}

bool toStandardError = false;
bool errorWritten = false;
// A count rather than a flag, because a second box may open while the first still waits.
int openBoxes = 0;

// Counts the box as open while it lives.
class OpenBox {
public:
    OpenBox() { ++openBoxes; }
    ~OpenBox() { --openBoxes; }
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;
};

void writeLine(const std::string& title, const std::string& message) {
    std::cerr << title << ": " << message << '\n';
    errorWritten = true;
}

} // namespace

void setRecorder(Recorder recorder) {
    // The parameter hides the function of the same name, hence the qualified call.
    errorBox::recorder() = std::move(recorder);
}

void show(const std::string& title, const std::string& message) {
    // Tested first, so it overrides a recorder too; a written line waits for nobody and is not
    // counted as an open box.
    if (toStandardError) {
        writeLine(title, message);
        return;
    }
    // The destructor lowers the count even when a recorder throws.
    const OpenBox open;
    if (recorder()) {
        recorder()(title, message);
    } else if (!backend::showErrorBox(title, message)) {
        writeLine(title, message);
    }
}

bool anyOpen() {
    return openBoxes > 0;
}

// Keeping the earlier setting lets these objects nest: when an inner one ends, the redirection
// stays on for the outer one.
ToStandardError::ToStandardError() : previous_(std::exchange(toStandardError, true)) {
    errorWritten = false;
}

ToStandardError::~ToStandardError() {
    toStandardError = previous_;
}

bool ToStandardError::anyWritten() const {
    return errorWritten;
}

} // namespace toolkit::errorBox
