#pragma once

#include "toolkit/core/TButton.h"
#include "toolkit/core/TForm.h"
#include "toolkit/core/TLabel.h"

namespace Unit5 {

// The question asked before the statistics are cleared; No has the keys, so that Enter keeps
// them.
class TConfirmResetBox : public TForm {
public:
    TLabel* Label1;
    TButton* NoButton;
    TButton* YesButton;

    explicit TConfirmResetBox(TApplication* Owner);
    ~TConfirmResetBox() override;
};

// Created on first use; cleared when the application destroys it.
extern TConfirmResetBox* ConfirmResetBox;

// Asks beside `owner`; true only when the answer is Yes.
bool askToResetStatistics(const TForm& owner);

} // namespace Unit5
