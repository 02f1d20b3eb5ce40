/*
 * Puts the yes-or-no question on a form that is created when first needed and then reused; every
 * result but mrYes counts as a refusal.
 */
#include "dialogs/ConfirmResetBox.h"

#include "dialogs/Showing.h"

namespace Unit5 {

TConfirmResetBox* ConfirmResetBox = nullptr;

TConfirmResetBox::TConfirmResetBox(TApplication* Owner)
    : TForm(Owner, "TConfirmResetBox"), Label1(FindComponent<TLabel>("Label1")),
      NoButton(FindComponent<TButton>("NoButton")), YesButton(FindComponent<TButton>("YesButton")) {
}

TConfirmResetBox::~TConfirmResetBox() {
    // Without this the next question would use a form already destroyed.
    if (ConfirmResetBox == this) {
        ConfirmResetBox = nullptr;
    }
}

bool askToResetStatistics(const TForm& owner) {
    TConfirmResetBox& box = Dialogs::createdOnFirstUse(ConfirmResetBox);
    return Dialogs::showBeside(box, owner) == mrYes;
}

} // namespace Unit5
