#include "window/StatusLine.h"

#include "window/TForm1.h"
#include "window/TwoPlayers.h"

namespace Unit1 {
namespace {

// The window's thread only: the text told last, as the status bar shows it, and whether it is
// the hint.
std::string toldText;
bool hintTold = false;

void tell(const std::string& text) {
    toldText = restingStatusText(text);
    Form1->StatusBar1->SetSimpleText(toldText);
}

// Only what was told last is taken back: anything shown after it keeps the status bar.
void untell() {
    if (!toldText.empty() && Form1->StatusBar1->SimpleText() == toldText) {
        Form1->StatusBar1->SetSimpleText(restingStatusText());
    }
    toldText.clear();
    hintTold = false;
}

} // namespace

void tellAnalysis(const std::string& text) {
    if (!hintTold) {
        tell(text);
    }
}

void tellHint(const std::string& text) {
    tell(text);
    hintTold = true;
}

void untellAnalysis() {
    if (!hintTold) {
        untell();
    }
}

void untellPosition() {
    untell();
}

} // namespace Unit1
