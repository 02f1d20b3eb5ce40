#include "dialogs/Showing.h"
#include "dialogs/StatisticsBox.h"
#include "window/Statistics.h"
#include "window/TForm1.h"

#include <algorithm>

// Play → Statistics: the box shows the counts as stored now, and clears them on Reset.
namespace Unit1 {
namespace {

static_assert(Unit3::countRows == levelCount + 1, "a row for each level, then two players");

Unit3::CountTable storedCounts() {
    const TStatistics statistics = readStatistics();
    Unit3::CountTable counts{};
    std::copy(statistics.manGames.begin(), statistics.manGames.end(), counts.begin());
    counts.back() = statistics.playerGames;
    return counts;
}

} // namespace

void TForm1::Statistiche1Click(TObject*) {
    Unit3::TStatisticsBox& box = Dialogs::createdOnFirstUse(Unit3::StatisticsBox);
    box.OnReset = [&box](TObject*) {
        resetStatistics();
        box.showCounts(storedCounts());
    };
    box.showCounts(storedCounts());
    Dialogs::showBeside(box, *this);
}

} // namespace Unit1
