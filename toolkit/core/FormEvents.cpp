/*
 * Connects a form's close and key handlers under the names its layout gives, and settles what a
 * close request comes to. Binding compares the names before it stores the event, so a mismatch
 * throws and leaves the form as it was. runClose changes the modal result and may end the main
 * loop, but leaves hiding or minimising to its caller through the outcome.
 */
#include "toolkit/core/FormEvents.h"

#include "toolkit/core/Dispatch.h"
#include "toolkit/core/MainLoop.h"
#include "toolkit/core/TApplication.h"

namespace toolkit {
namespace {

void requireNamed(const TForm& form, const std::string& named, std::string_view handler,
                  const char* kind) {
    if (handler != named) {
        throw Exception("The layout of " + form.Name() + " names no " + kind + " handler '" +
                        std::string(handler) + "'");
    }
}

void requireBound(const TForm& form, const std::string& named, bool bound) {
    if (!named.empty() && !bound) {
        throw Exception("The handler '" + named + "' of " + form.Name() + " is not connected");
    }
}

} // namespace

FormEvents::FormEvents(std::string closeHandler, std::string keyDownHandler)
    : closeHandler_(std::move(closeHandler)), keyDownHandler_(std::move(keyDownHandler)) {}

void FormEvents::connectClose(TForm& form, std::string_view handler, TCloseEvent event) const {
    requireNamed(form, closeHandler_, handler, "close");
    form.OnClose = std::move(event);
}

void FormEvents::connectKey(TForm& form, std::string_view handler, TKeyEvent event) const {
    requireNamed(form, keyDownHandler_, handler, "key");
    form.OnKeyDown = std::move(event);
}

void FormEvents::requireConnected(const TForm& form) const {
    requireBound(form, closeHandler_, static_cast<bool>(form.OnClose));
    requireBound(form, keyDownHandler_, static_cast<bool>(form.OnKeyDown));
}

CloseOutcome runClose(TForm& form, std::optional<TModalResult>& modalResult) {
    // A modal that hides needs a result, so mrNone becomes mrCancel before OnClose runs; one
    // already set, such as mrOk, is kept.
    if (modalResult && *modalResult == mrNone) {
        modalResult = mrCancel;
    }
    TCloseAction action = caHide;
    const bool completed = runGuarded([&form, &action] {
        if (form.OnClose) {
            form.OnClose(&form, action);
        }
    });
    // A failed handler keeps the form even if it had chosen caMinimize. Staying also discards a
    // result such as mrOk, so the modal goes on; caFree passes on and counts as hiding.
    if (!completed || action == caNone || action == caMinimize) {
        if (modalResult) {
            modalResult = mrNone;
        }
        return completed && action == caMinimize ? CloseOutcome::minimised : CloseOutcome::stays;
    }
    if (Application->MainForm() == &form) {
        mainLoop::requestEnd();
    }
    return CloseOutcome::hides;
}

} // namespace toolkit
