#include "dialogs/Unit4.h"

namespace Unit4 {

THelpBox* HelpBox = nullptr;

THelpBox::THelpBox(TApplication* Owner)
    : TForm(Owner, "THelpBox"), Panel1(FindComponent<TPanel>("Panel1")),
      Label1(FindComponent<TLabel>("Label1")), OKButton(FindComponent<TButton>("OKButton")) {
    fitToText();
}

// Each language words the text at its own length: the panel ends as far below the text as the
// text begins below the panel's top, and the button and the window follow it.
void THelpBox::fitToText() {
    const int growth = Label1->Top() + Label1->Height() + Label1->Top() - Panel1->Height();
    Panel1->SetHeight(Panel1->Height() + growth);
    OKButton->SetTop(OKButton->Top() + growth);
    SetHeight(Height() + growth);
}

THelpBox::~THelpBox() {
    if (HelpBox == this) {
        HelpBox = nullptr;
    }
}

} // namespace Unit4
