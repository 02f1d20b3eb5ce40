#pragma once

#include "toolkit/core/TApplication.h"
#include "toolkit/core/TBitBtn.h"
#include "toolkit/core/TButton.h"
#include "toolkit/core/TForm.h"
#include "toolkit/core/TImage.h"
#include "toolkit/core/TLabel.h"
#include "toolkit/core/TMainMenu.h"
#include "toolkit/core/TPanel.h"
#include "toolkit/core/TStatusBar.h"
#include "toolkit/testing/TestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

// Every handler of the test forms writes its name to the shared log and then runs what the
// test put under that name.
struct HandlerLog {
    std::vector<std::string> calls;
    std::map<std::string, std::function<void()>> actions;

    void run(const std::string& handler) {
        calls.push_back(handler);
        if (const auto action = actions.find(handler); action != actions.end()) {
            action->second();
        }
    }
};

HandlerLog& handlerLog();

class MainForm : public TForm {
public:
    explicit MainForm(TApplication* owner);

    TImage* Image1;
    TLabel* Label1;
    TStatusBar* StatusBar1;
    TPanel* Panel1;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;
    TMainMenu* MainMenu1;
    TMenuItem* New1;
    TMenuItem* Marked1;
    TMenuItem* Plain1;
    TMenuItem* Off1;
    TMenuItem* Open1;
    TMenuItem* Hidden1;

    void BitBtn1Click(TObject*) { handlerLog().run("BitBtn1Click"); }
    void BitBtn2Click(TObject*) { handlerLog().run("BitBtn2Click"); }
    void New1Click(TObject*) { handlerLog().run("New1Click"); }
    void Marked1Click(TObject*) { handlerLog().run("Marked1Click"); }
    void Plain1Click(TObject*) { handlerLog().run("Plain1Click"); }
    void Off1Click(TObject*) { handlerLog().run("Off1Click"); }
    void Open1Click(TObject*) { handlerLog().run("Open1Click"); }
    void Hidden1Click(TObject*) { handlerLog().run("Hidden1Click"); }
    void FormClose(TObject*, TCloseAction&) { handlerLog().run("FormClose"); }
    // Once told to watch the keys, logs each one's code and modifiers, and uses it up when told
    // to; the other tests do not see it.
    void FormKeyDown(TObject*, WORD& Key, TShiftState Shift) {
        if (!watchKeys) {
            return;
        }
        handlerLog().run("FormKeyDown " + std::to_string(Key) + " " + std::to_string(Shift));
        if (useKeys) {
            Key = 0;
        }
    }
    bool watchKeys = false;
    bool useKeys = false;
};

class DialogForm : public TForm {
public:
    explicit DialogForm(TApplication* owner);

    TPanel* Panel1;
    TImage* ProgramIcon;
    TLabel* ProductName;
    TLabel* Label2;
    TButton* OKButton;
    TButton* Probe;

    void ProbeClick(TObject*) { handlerLog().run("ProbeClick"); }
};

// A form of any layout, for the layouts that are meant to fail.
class AnyForm : public TForm {
public:
    static inline std::string layout;
    explicit AnyForm(TApplication* owner) : TForm(owner, layout) {}
};

// The main form shown and the dialog created hidden, as the program starts them.
class WidgetsTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    MainForm* main = nullptr;
    DialogForm* dialog = nullptr;
    std::vector<std::string>& calls = handlerLog().calls;
};
