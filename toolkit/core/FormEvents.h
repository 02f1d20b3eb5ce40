#pragma once

#include "toolkit/core/TForm.h"

#include <optional>
#include <string>
#include <string_view>

namespace toolkit {

// The form's own events that its layout names handlers for: its close and, with KeyPreview, the
// keys it sees before its controls. Every backend binds and checks them alike.
class FormEvents {
public:
    FormEvents(std::string closeHandler, std::string keyDownHandler);

    // Binds the handler of that name; throws Exception when the layout names no such handler.
    void connectClose(TForm& form, std::string_view handler, TCloseEvent event) const;
    void connectKey(TForm& form, std::string_view handler, TKeyEvent event) const;
    // Throws for a handler that the layout names and nothing has connected yet.
    void requireConnected(const TForm& form) const;

private:
    std::string closeHandler_;
    std::string keyDownHandler_;
};

// What a request to close a form comes to.
enum class CloseOutcome { stays, minimised, hides };

// Runs the form's OnClose with caHide proposed; an error in it keeps the form. A modal showing
// without a result yet (`modalResult`, none when the form is not shown modally) ends with
// mrCancel when the form hides, and goes on without one when it stays. The main form hiding
// ends the application's message loop.
CloseOutcome runClose(TForm& form, std::optional<TModalResult>& modalResult);

} // namespace toolkit
