#pragma once

#include "toolkit/core/TButton.h"
#include "toolkit/core/TForm.h"
#include "toolkit/core/TLabel.h"
#include "toolkit/core/TPanel.h"

#include <array>

namespace Unit4 {

// The modal "How to play" window: the rules, the keys, the commands of each menu and the
// levels, a paragraph each.
class THelpBox : public TForm {
public:
    TPanel* Panel1;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TButton* OKButton;

    explicit THelpBox(TApplication* Owner);
    ~THelpBox() override;

    // Label1 to Label6, in reading order.
    std::array<TLabel*, 6> paragraphs() const;

private:
    void fitToText();
};

// Created on first use; cleared when the application destroys it.
extern THelpBox* HelpBox;

} // namespace Unit4
