#include "dialogs/StatisticsBox.h"

#include "dialogs/Showing.h"
#include "dialogs/ConfirmResetBox.h"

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
      RedWon(FindComponent<TLabel>("RedWon")), YellowWon(FindComponent<TLabel>("YellowWon")),
      PlayersDrawn(FindComponent<TLabel>("PlayersDrawn")),
      OKButton(FindComponent<TButton>("OKButton")),
      ResetButton(FindComponent<TButton>("ResetButton")) {
    Connect("ResetButtonClick", &TStatisticsBox::ResetButtonClick);
}

TStatisticsBox::~TStatisticsBox() {
    if (StatisticsBox == this) {
        StatisticsBox = nullptr;
    }
}

TStatisticsBox::CountRows TStatisticsBox::countLabels() const {
    return {{{EasyWon, EasyLost, EasyDrawn},
             {MiddleWon, MiddleLost, MiddleDrawn},
             {HardWon, HardLost, HardDrawn},
             {RedWon, YellowWon, PlayersDrawn}}};
}

void TStatisticsBox::showCounts() {
    const Unit1::TStatistics statistics = Unit1::readStatistics();
    const auto labels = countLabels();
    for (int level = 0; level < Unit1::levelCount; ++level) {
        for (int result = 0; result < Unit1::resultsPerSide; ++result) {
            labels[level][result]->SetCaption(std::to_string(statistics.manGames[level][result]));
        }
    }
    for (int result = 0; result < Unit1::resultsPerSide; ++result) {
        labels[Unit1::levelCount][result]->SetCaption(
            std::to_string(statistics.playerGames[result]));
    }
}

// The question comes first, and its answer leaves the keys with OK again, so that Enter still
// closes the box.
void TStatisticsBox::ResetButtonClick(TObject*) {
    if (Unit5::askToResetStatistics(*this)) {
        Unit1::resetStatistics();
        showCounts();
    }
    OKButton->SetFocus();
}

} // namespace Unit3
