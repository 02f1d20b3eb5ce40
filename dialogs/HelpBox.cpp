#include "dialogs/HelpBox.h"

namespace Unit4 {
namespace {

// The blank line between two paragraphs: one line of the dialog's font.
constexpr int kParagraphGap = 13;

} // namespace

THelpBox* HelpBox = nullptr;

THelpBox::THelpBox(TApplication* Owner)
    : TForm(Owner, "THelpBox"), Panel1(FindComponent<TPanel>("Panel1")),
      Label1(FindComponent<TLabel>("Label1")), Label2(FindComponent<TLabel>("Label2")),
      Label3(FindComponent<TLabel>("Label3")), Label4(FindComponent<TLabel>("Label4")),
      Label5(FindComponent<TLabel>("Label5")), Label6(FindComponent<TLabel>("Label6")),
      OKButton(FindComponent<TButton>("OKButton")) {
    fitToText();
}

THelpBox::~THelpBox() {
    if (HelpBox == this) {
        HelpBox = nullptr;
    }
}

std::array<TLabel*, 6> THelpBox::paragraphs() const {
    return {Label1, Label2, Label3, Label4, Label5, Label6};
}

// Each language words the paragraphs at its own length: each begins a blank line below the one
// before, the panel ends as far below the last as the first begins below the panel's top, and
// the button and the window follow it.
void THelpBox::fitToText() {
    const int margin = Label1->Top();
    int top = margin;
    for (TLabel* paragraph : paragraphs()) {
        paragraph->SetTop(top);
        top += paragraph->Height() + kParagraphGap;
    }
    const int growth = top - kParagraphGap + margin - Panel1->Height();
    Panel1->SetHeight(Panel1->Height() + growth);
    OKButton->SetTop(OKButton->Top() + growth);
    SetHeight(Height() + growth);
}

} // namespace Unit4
