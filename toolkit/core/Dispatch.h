#pragma once

#include <functional>

class TForm;

namespace toolkit {

// Runs one of the program's handlers for an event of `form`: not at all while a modal form
// above it is open; an exception that leaves the handler is shown in the error box and goes
// no further, so the window system never sees it. Returns whether the handler ran to its end.
bool dispatch(const TForm& form, const std::function<void()>& handler);

// The same without the modal test, for what the program itself asks for (closing a form).
bool runGuarded(const std::function<void()>& handler);

} // namespace toolkit
