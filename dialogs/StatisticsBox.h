#pragma once

#include "toolkit/core/TButton.h"
#include "toolkit/core/TForm.h"
#include "toolkit/core/TLabel.h"
#include "toolkit/core/TPanel.h"

#include <array>
#include <cstdint>

namespace Unit3 {

// One row of the box: the man's games won, lost and drawn at one level, or red's wins, yellow's
// wins and the draws of two-player games.
using CountRow = std::array<std::uint32_t, 3>;
// The rows in the box's order: Easy, Middle, Hard, the perfect computer, then two players.
inline constexpr int countRows = 5;
using CountTable = std::array<CountRow, countRows>;

// The modal statistics box: the counts its owner gives it, and a Reset button that asks before
// the owner clears them.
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
    TLabel* PerfectWon;
    TLabel* PerfectLost;
    TLabel* PerfectDrawn;
    TLabel* RedWon;
    TLabel* YellowWon;
    TLabel* PlayersDrawn;
    TButton* OKButton;
    TButton* ResetButton;

    // Runs once the man has answered Yes to the question Reset asks: the owner clears the counts
    // and shows them again.
    TNotifyEvent OnReset;

    void ResetButtonClick(TObject* Sender);

    explicit TStatisticsBox(TApplication* Owner);
    ~TStatisticsBox() override;

    void showCounts(const CountTable& counts);

private:
    using CountLabels = std::array<std::array<TLabel*, std::tuple_size_v<CountRow>>, countRows>;
    CountLabels countLabels() const;
};

// Created on first use; cleared when the application destroys it.
extern TStatisticsBox* StatisticsBox;

} // namespace Unit3
