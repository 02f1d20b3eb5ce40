#include "toolkit/qt/ErrorBox.h"

#include "toolkit/qt/QtText.h"

#include <QApplication>
#include <QMessageBox>
#include <iostream>
#include <utility>

namespace toolkit::qt::errorBox {
namespace {

Recorder& recorder() {
    static Recorder installed;
    return installed;
}

bool toStandardError = false;
bool errorWritten = false;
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
    errorBox::recorder() = std::move(recorder);
}

void show(const std::string& title, const std::string& message) {
    if (toStandardError || (!recorder() && !qApp)) {
        writeLine(title, message);
        return;
    }
    const OpenBox open;
    if (recorder()) {
        recorder()(title, message);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), toQString(title), toQString(message));
}

bool anyOpen() {
    return openBoxes > 0;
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

} // namespace toolkit::qt::errorBox
