/*
 * Fills a region up to a border colour, one horizontal run at a time, with an explicit stack of
 * seeds. Each seed taken from the stack is widened to its full run, which is painted and marked;
 * then the rows above and below it are searched for new seeds. The fill ends when the stack is
 * empty.
 */
#include "toolkit/graphics/BorderFill.h"

#include <cstddef>
#include <vector>

namespace graphics {
namespace {

struct Seed {
    int x;
    int y;
};

// The visited marks keep the fill from stopping at pixels that already had the fill colour.
class ScanlineFill {
public:
    ScanlineFill(PixelGrid& grid, std::uint32_t border, std::uint32_t fill)
        : grid_(grid), border_(border), fill_(fill),
          visited_(static_cast<std::size_t>(grid.width()) * grid.height()) {}

    void from(Seed start) {
        seeds_.push_back(start);
        while (!seeds_.empty()) {
            const Seed seed = seeds_.back();
            seeds_.pop_back();
            // A run painted after this seed was pushed may already have covered it; such a seed is
            // dropped here.
            if (open(seed.x, seed.y)) {
                const Span run = runThrough(seed);
                paint(seed.y, run);
                seedRow(seed.y - 1, run);
                seedRow(seed.y + 1, run);
            }
        }
    }

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * grid_.width() + x;
    }

    bool open(int x, int y) const {
        // The bounds test must stay first, since the mark and the pixel are read without a check
        // of their own.
        return grid_.contains(x, y) && !visited_[index(x, y)] && grid_.at(x, y) != border_;
    }

    Span runThrough(Seed seed) const {
        Span run{seed.x, seed.x};
        while (open(run.left - 1, seed.y)) {
            --run.left;
        }
        while (open(run.right + 1, seed.y)) {
            ++run.right;
        }
        return run;
    }

    void paint(int y, Span run) {
        for (int x = run.left; x <= run.right; ++x) {
            // Marking the run before its neighbours are seeded keeps those rows from seeding it
            // again, so the fill comes to an end.
            visited_[index(x, y)] = true;
        }
        grid_.fillRow(y, run, fill_);
    }

    // One seed for each stretch of open pixels beside the run just painted.
    void seedRow(int y, Span run) {
        bool inStretch = false;
        for (int x = run.left; x <= run.right; ++x) {
            const bool isOpen = open(x, y);
            if (isOpen && !inStretch) {
                // For a run 2..6 with a border pixel at 4 in this row, the seeds are 2 and 5;
                // runThrough later widens them, also past the ends of the run.
                seeds_.push_back({x, y});
            }
            inStretch = isOpen;
        }
    }

    PixelGrid& grid_;
    std::uint32_t border_;
    std::uint32_t fill_;
    std::vector<bool> visited_;
    std::vector<Seed> seeds_;
};

} // namespace

void borderFill(PixelGrid& grid, int x, int y, std::uint32_t border, std::uint32_t fill) {
    if (!grid.contains(x, y) || grid.at(x, y) == border) {
        return;
    }
    ScanlineFill(grid, border, fill).from({x, y});
}

} // namespace graphics
