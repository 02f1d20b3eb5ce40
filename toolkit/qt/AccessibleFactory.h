#pragma once

namespace toolkit::qt {

// Gives assistive technology the toolkit's own view of its widgets: a form's window is a frame
// (a dialog for a dialog's), and a picture a graphic, or a table when it has a grid. Qt alone
// shows both as unnamed fillers. Installed once, after the application has started, so that it
// is asked before Qt's own.
void installAccessibleFactory();

} // namespace toolkit::qt
