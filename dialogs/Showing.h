#pragma once

#include "toolkit/core/TApplication.h"
#include "toolkit/core/TForm.h"

// How the program's dialogs are made and shown.
namespace Dialogs {

// The form, created through the application object the first time it is needed, so that the
// program's start builds only the windows it shows at once.
template <class Form> Form& createdOnFirstUse(Form*& form) {
    if (form == nullptr) {
        Application->CreateForm(form);
    }
    return *form;
}

// Shows the dialog modally, its outer corner 10 pixels right of and 20 below its owner's, and
// waits until it closes.
TModalResult showBeside(TForm& dialog, const TForm& owner);

} // namespace Dialogs
