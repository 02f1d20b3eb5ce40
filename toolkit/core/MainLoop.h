#pragma once

#include <functional>

// The toolkit's two message loops, the application's and a modal form's, are this one: it
// dispatches events as they come until its condition holds. Nested pumps (ProcessMessages)
// change the condition; the loop sees it once control is back in it.
namespace toolkit::mainLoop {

void runUntil(const std::function<bool()>& done);

// One message pump: dispatches everything waiting, painting included, then returns.
void pump();
// Runs at the start of every pump (tests land input inside a chosen pump with it); an empty
// observer removes it.
void setPumpObserver(std::function<void()> observer);

// The main form has closed: the application's loop ends when control is back in it.
void requestEnd();
bool endRequested();
void reset();

} // namespace toolkit::mainLoop
