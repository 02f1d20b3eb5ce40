#pragma once

#include <memory>

class QApplication;

// Opens the window system. Qt aborts the program when it cannot open a graphical platform
// (no display, or a platform plugin that fails); here the program ends instead with one line
// on standard error that says a graphical display is needed, and a failure status. Qt's
// messages while it starts are held back and shown once it has started, so that a failure
// prints only that line.
namespace toolkit::qt {

std::unique_ptr<QApplication> openWindowSystem(int& argc, char** argv);

} // namespace toolkit::qt
