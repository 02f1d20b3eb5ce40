/*
 * Builds the two test forms from their named layouts and prepares them for each test. The
 * constructors look up components by name and connect handler names to methods, which all report
 * to one shared log. SetUp empties that log before it creates the forms, and TearDown destroys
 * them.
 */
#include "TestForms.h"

HandlerLog& handlerLog() {
    static HandlerLog log;
    return log;
}

MainForm::MainForm(TApplication* owner)
    : TForm(owner, "WidgetsMain"), Image1(FindComponent<TImage>("Image1")),
      Label1(FindComponent<TLabel>("Label1")), StatusBar1(FindComponent<TStatusBar>("StatusBar1")),
      Panel1(FindComponent<TPanel>("Panel1")), BitBtn1(FindComponent<TBitBtn>("BitBtn1")),
      BitBtn2(FindComponent<TBitBtn>("BitBtn2")), MainMenu1(FindComponent<TMainMenu>("MainMenu1")),
      New1(FindComponent<TMenuItem>("New1")), Marked1(FindComponent<TMenuItem>("Marked1")),
      Plain1(FindComponent<TMenuItem>("Plain1")), Off1(FindComponent<TMenuItem>("Off1")),
      Open1(FindComponent<TMenuItem>("Open1")), Hidden1(FindComponent<TMenuItem>("Hidden1")) {
    // The same name serves three times: here, in the log and as the key of a test's action, so all
    // three must match.
    Connect("BitBtn1Click", &MainForm::BitBtn1Click);
    Connect("BitBtn2Click", &MainForm::BitBtn2Click);
    Connect("New1Click", &MainForm::New1Click);
    Connect("Marked1Click", &MainForm::Marked1Click);
    Connect("Plain1Click", &MainForm::Plain1Click);
    Connect("Off1Click", &MainForm::Off1Click);
    Connect("Open1Click", &MainForm::Open1Click);
    Connect("Hidden1Click", &MainForm::Hidden1Click);
    Connect("FormClose", &MainForm::FormClose);
    Connect("FormKeyDown", &MainForm::FormKeyDown);
}

DialogForm::DialogForm(TApplication* owner)
    : TForm(owner, "WidgetsDialog"), Panel1(FindComponent<TPanel>("Panel1")),
      ProgramIcon(FindComponent<TImage>("ProgramIcon")),
      ProductName(FindComponent<TLabel>("ProductName")), Label2(FindComponent<TLabel>("Label2")),
      OKButton(FindComponent<TButton>("OKButton")), Probe(FindComponent<TButton>("Probe")) {
    Connect("ProbeClick", &DialogForm::ProbeClick);
}

void WidgetsTest::SetUp() {
    // Assigns into the existing object, so the fixture's calls reference, bound before SetUp runs,
    // stays valid. It also drops the previous test's actions, which may have captured that test's
    // fixture.
    handlerLog() = HandlerLog();
    Application->SetTitle("Widgets");
    Application->CreateForm(main);
    Application->CreateForm(dialog);
    TestSupport::ShowForm(*main);
}

void WidgetsTest::TearDown() {
    TestSupport::DestroyAllForms();
    // The result is dropped on purpose: boxes a test left unread must not count in the next.
    TestSupport::TakeErrorBoxes();
}
