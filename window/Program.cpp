/*
 * Names the application from the version record before it creates any form.
 */
#include "window/Program.h"

#include "about/Unit2.h"
#include "resources/Version.h"
#include "toolkit/core/TApplication.h"
#include "window/TForm1.h"

namespace Unit1 {

void createProgramForms() {
    Application->SetTitle(std::string(VersionRecord::productName));
    Application->SetDesktopFileName(std::string(VersionRecord::desktopId));
    // The settings and analysis code reaches the window through Form1, so it cannot run before
    // this call.
    Application->CreateForm(Form1);
    Application->CreateForm(Unit2::AboutBox);
}

} // namespace Unit1
