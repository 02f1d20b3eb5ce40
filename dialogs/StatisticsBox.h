#pragma once

#include "toolkit/TButton.h"
#include "toolkit/TForm.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "window/Statistics.h"

#include <array>

namespace Unit3 {

// The modal statistics box: the man's games won, lost and drawn at each level, the two-player
// results, and a Reset button that asks before it clears them.
class TStatisticsBox : public TForm {
public:
    TPanel* Panel1;
    TLabel* EasyWon;
    TLabel* EasyLost;
    TLabel* EasyDrawn;
    TLabel* MiddleWon;
    TLabel* MiddleLost;
    TLabel* MiddleDrawn;
    TLabel* HardWon;
    TLabel* HardLost;
    TLabel* HardDrawn;
    TLabel* RedWon;
    TLabel* YellowWon;
    TLabel* PlayersDrawn;
    TButton* OKButton;
    TButton* ResetButton;

    void ResetButtonClick(TObject* Sender);

    explicit TStatisticsBox(TApplication* Owner);
    ~TStatisticsBox() override;

    // Shows the counts as they are stored now.
    void showCounts();

private:
    // One row of counts for each level, easiest first, then the two-player row.
    using CountRows = std::array<std::array<TLabel*, Unit1::resultsPerSide>, Unit1::levelCount + 1>;
    CountRows countLabels() const;
};

// Created on first use; cleared when the application destroys it.
extern TStatisticsBox* StatisticsBox;

} // namespace Unit3
