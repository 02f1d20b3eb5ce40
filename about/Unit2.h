#pragma once

#include "toolkit/TButton.h"
#include "toolkit/TForm.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"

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
