/*
 * Handlers run inside a catch-all that turns exceptions into error boxes, and dispatch adds the
 * modal test before it.
 */
#include "toolkit/core/Dispatch.h"

#include "toolkit/core/Modality.h"
#include "toolkit/core/TApplication.h"

namespace toolkit {

// False means either that a modal form blocked the handler, which then never started, or that it
// threw.
bool dispatch(const TForm& form, const std::function<void()>& handler) {
    return !modality::blocks(form) && runGuarded(handler);
}

bool runGuarded(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        Application->ShowException(error);
    } catch (...) {
        // ShowException needs a std::exception, so anything else thrown is replaced by a general
        // message.
        Application->ShowException(Exception("An unknown error occurred."));
    }
    return false;
}

} // namespace toolkit
