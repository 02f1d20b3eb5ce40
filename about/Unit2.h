#pragma once

#include "toolkit/core/TButton.h"
#include "toolkit/core/TForm.h"
#include "toolkit/core/TImage.h"
#include "toolkit/core/TLabel.h"
#include "toolkit/core/TPanel.h"

namespace Unit2 {

// The modal about box: the program's icon, name and version, credits and a dedication.
class TAboutBox : public TForm {
public:
    TPanel* Panel1;
    TImage* ProgramIcon;
    TLabel* ProductName;
    TLabel* Version;
    TLabel* Copyright;
    TButton* OKButton;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;

    explicit TAboutBox(TApplication* Owner);
    ~TAboutBox() override = default;
};

extern TAboutBox* AboutBox;

} // namespace Unit2
