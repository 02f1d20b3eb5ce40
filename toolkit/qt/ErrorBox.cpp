/*
 * Routes an error message to standard error, to an installed recorder or to a message box, in that
 * order of precedence. ToStandardError objects switch the first route on for their lifetime
 * through state shared by the whole program.
 */
#include "toolkit/backend/ErrorBox.h"

#include "toolkit/qt/QtText.h"

#include <QApplication>
#include <QMessageBox>
#include <iostream>
#include <utility>

namespace toolkit::errorBox {
namespace {

Recorder& recorder() {
    // Created on first use, so it is ready even for a call made during static initialisation.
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
    // Without a recorder and without a QApplication no message box can be shown, so the text goes
    // to standard error.
    if (toStandardError || (!recorder() && !qApp)) {
        writeLine(title, message);
        return;
    }
    if (recorder()) {
        recorder()(title, message);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), qt::toQString(title),
                          qt::toQString(message));
}

// The former setting is kept and put back by the destructor, so scopes can nest. The record of
// written errors starts afresh.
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
