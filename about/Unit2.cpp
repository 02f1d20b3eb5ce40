/*
 * Ties each member pointer of the about form to the component found under the same name, so
 * renaming a component in the form means changing its string here.
 */
#include "about/Unit2.h"

namespace Unit2 {

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(TApplication* Owner)
    : TForm(Owner, "TAboutBox"), Panel1(FindComponent<TPanel>("Panel1")),
      ProgramIcon(FindComponent<TImage>("ProgramIcon")),
      ProductName(FindComponent<TLabel>("ProductName")), Version(FindComponent<TLabel>("Version")),
      Copyright(FindComponent<TLabel>("Copyright")), OKButton(FindComponent<TButton>("OKButton")),
      Label1(FindComponent<TLabel>("Label1")), Label2(FindComponent<TLabel>("Label2")),
      Label3(FindComponent<TLabel>("Label3")) {}

} // namespace Unit2
