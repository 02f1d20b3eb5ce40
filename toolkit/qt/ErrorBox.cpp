#include "toolkit/qt/ErrorBox.h"

#include "toolkit/qt/QtText.h"

#include <QApplication>
#include <QMessageBox>
#include <iostream>

namespace toolkit::qt::errorBox {
namespace {

Recorder& recorder() {
    static Recorder installed;
    return installed;
}

} // namespace

void setRecorder(Recorder recorder) {
    errorBox::recorder() = std::move(recorder);
}

void show(const std::string& title, const std::string& message) {
    if (recorder()) {
        recorder()(title, message);
        return;
    }
    if (!qApp) {
        std::cerr << title << ": " << message << '\n';
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), toQString(title), toQString(message));
}

} // namespace toolkit::qt::errorBox
