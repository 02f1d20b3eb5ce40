#pragma once

#include "toolkit/backend/Geometry.h"
#include "toolkit/core/TForm.h"

#include <string>
#include <string_view>

// A backend's side of a form, beside its TControlPeer: the top-level window built from the
// layout, with every component of it, its menu and the handlers the layout names.
class TFormPeer {
public:
    virtual ~TFormPeer() = default;

    virtual std::string caption() const = 0;
    virtual toolkit::Size clientSize() const = 0;

    // Asks the form to close as TForm::Close says; unlike the close box, also while a modal
    // form is above it.
    virtual void close() = 0;
    virtual TModalResult showModal() = 0;

    // The component of that name in the layout, or null.
    virtual TObject* find(std::string_view name) const = 0;
    // Bind the handler named in the layout; each throws Exception when the layout names none.
    virtual void connect(std::string_view handler, TNotifyEvent event) = 0;
    virtual void connectClose(std::string_view handler, TCloseEvent event) = 0;
    virtual void connectKey(std::string_view handler, TKeyEvent event) = 0;

    // The form is going: nothing of the window system reaches it any more, and it blocks no
    // other form.
    virtual void detach() = 0;
};
