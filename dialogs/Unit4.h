#pragma once

#include "toolkit/TButton.h"
#include "toolkit/TForm.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"

namespace Unit4 {

// The modal "How to play" window: the rules, the keys and commands, and the levels.
class THelpBox : public TForm {
public:
    TPanel* Panel1;
    TLabel* Label1;
    TButton* OKButton;

    explicit THelpBox(TApplication* Owner);
    ~THelpBox() override;

private:
    void fitToText();
};

// Created on first use; cleared when the application destroys it.
extern THelpBox* HelpBox;

} // namespace Unit4
