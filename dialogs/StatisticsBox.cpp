/*
 * Shows a table of counts in a grid of labels and offers to reset them. The box keeps no counts
 * itself: showCounts writes what it is given into the captions, and a reset, once confirmed, is
 * passed on through OnReset. countLabels fixes which label stands for which entry of the table.
 */
#include "dialogs/StatisticsBox.h"

#include "dialogs/ConfirmResetBox.h"
#include "dialogs/Showing.h"

#include <string>

namespace Unit3 {

TStatisticsBox* StatisticsBox = nullptr;

TStatisticsBox::TStatisticsBox(TApplication* Owner)
    : TForm(Owner, "TStatisticsBox"), Panel1(FindComponent<TPanel>("Panel1")),
      EasyWon(FindComponent<TLabel>("EasyWon")), EasyLost(FindComponent<TLabel>("EasyLost")),
      EasyDrawn(FindComponent<TLabel>("EasyDrawn")), MiddleWon(FindComponent<TLabel>("MiddleWon")),
      MiddleLost(FindComponent<TLabel>("MiddleLost")),
      MiddleDrawn(FindComponent<TLabel>("MiddleDrawn")), HardWon(FindComponent<TLabel>("HardWon")),
      HardLost(FindComponent<TLabel>("HardLost")), HardDrawn(FindComponent<TLabel>("HardDrawn")),
      PerfectWon(FindComponent<TLabel>("PerfectWon")),
      PerfectLost(FindComponent<TLabel>("PerfectLost")),
      PerfectDrawn(FindComponent<TLabel>("PerfectDrawn")), RedWon(FindComponent<TLabel>("RedWon")),
      YellowWon(FindComponent<TLabel>("YellowWon")),
      PlayersDrawn(FindComponent<TLabel>("PlayersDrawn")),
      OKButton(FindComponent<TButton>("OKButton")),
      ResetButton(FindComponent<TButton>("ResetButton")) {
    Connect("ResetButtonClick", &TStatisticsBox::ResetButtonClick);
}

TStatisticsBox::~TStatisticsBox() {
    // Only the box the global points at clears it; destroying another leaves it alone.
    if (StatisticsBox == this) {
        StatisticsBox = nullptr;
    }
}

// Rows and columns must stay in the order of CountTable, since showCounts pairs them by index:
// counts[3][1] goes to PerfectLost and counts[4][1] to YellowWon.
TStatisticsBox::CountLabels TStatisticsBox::countLabels() const {
    return {{{EasyWon, EasyLost, EasyDrawn},
             {MiddleWon, MiddleLost, MiddleDrawn},
             {HardWon, HardLost, HardDrawn},
             {PerfectWon, PerfectLost, PerfectDrawn},
             {RedWon, YellowWon, PlayersDrawn}}};
}

void TStatisticsBox::showCounts(const CountTable& counts) {
    const CountLabels labels = countLabels();
    for (std::size_t row = 0; row < labels.size(); ++row) {
        for (std::size_t column = 0; column < labels[row].size(); ++column) {
            labels[row][column]->SetCaption(std::to_string(counts[row][column]));
        }
    }
}

// The question comes first, and its answer leaves the keys with OK again, so that Enter still
// closes the box.
void TStatisticsBox::ResetButtonClick(TObject*) {
    // The question is asked even when no handler is set; a Yes then changes nothing.
    if (Unit5::askToResetStatistics(*this) && OnReset) {
        OnReset(this);
    }
    OKButton->SetFocus();
}

} // namespace Unit3
