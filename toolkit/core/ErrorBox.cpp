#include "toolkit/core/ErrorBox.h"

#include "toolkit/backend/WindowSystem.h"

#include <iostream>
#include <utility>

namespace toolkit::errorBox {
namespace {

Recorder& recorder() {
    static Recorder installed;
    return installed;
}

bool toStandardError = false;
bool errorWritten = false;

void writeLine(const std::string& title, const std::string& message) {
    std::cerr << title << ": " << message << '\n';
    errorWritten = true;
}

} // namespace

void setRecorder(Recorder recorder) {
    errorBox::recorder() = std::move(recorder);
}

void show(const std::string& title, const std::string& message) {
    if (!toStandardError && recorder()) {
        recorder()(title, message);
    } else if (toStandardError || !backend::showErrorBox(title, message)) {
        writeLine(title, message);
    }
}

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
