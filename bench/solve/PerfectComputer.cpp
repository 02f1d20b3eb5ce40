// How long the perfect computer thinks: games in which it asks for the best columns of each
// position it must move in and drops into one of them at random, against a man who plays a best
// column with some chance and otherwise any column, with each side beginning in turn. One solver
// with the shipped book serves every game, as one worker would in the window. Prints the
// figures of the computer's moves, the slowest with its position, and those of the positions a
// player meets first: the empty board's analysis and the score of every position of one or two
// discs.
// Usage: vantel_perfect_computer GAMES SEED

#include "engine/ShippedBook.h"
#include "engine/Solver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using solver::Position;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// One of the best columns, at random.
int pickBest(const solver::BestColumns& best, std::mt19937_64& random) {
    std::vector<int> columns;
    for (int column = 0; column < solver::solverColumns; ++column) {
        if (best[column]) {
            columns.push_back(column);
        }
    }
    return columns[std::uniform_int_distribution<std::size_t>(0, columns.size() - 1)(random)];
}

struct Slowest {
    double seconds = 0;
    std::string moves;
};

// The slowest of the computer's moves at each number of discs on the board.
using SlowestByDiscs = std::array<Slowest, solver::solverCells>;

int anyColumn(const Position& position, std::mt19937_64& random) {
    std::uniform_int_distribution<int> columns(0, solver::solverColumns - 1);
    for (;;) {
        const int column = columns(random);
        if (position.canPlay(column)) {
            return column;
        }
    }
}

// One game; appends the time of each of the computer's moves.
void playGame(solver::Solver& solver, bool computerBegins, double manSkill, std::mt19937_64& random,
              std::vector<double>& times, SlowestByDiscs& slowest) {
    Position position;
    std::string moves;
    bool computerMoves = computerBegins;
    std::bernoulli_distribution playsBest(manSkill);
    while (!position.boardFull()) {
        int column = 0;
        if (computerMoves) {
            const auto start = Clock::now();
            column = pickBest(*solver.bestColumns(position), random);
            times.push_back(secondsSince(start));
            Slowest& slowestHere = slowest[moves.size()];
            if (times.back() > slowestHere.seconds) {
                slowestHere = {times.back(), moves};
            }
        } else if (playsBest(random)) {
            column = pickBest(*solver.bestColumns(position), random);
        } else {
            column = anyColumn(position, random);
        }
        const bool wins = position.isWinningMove(column);
        position.play(column);
        moves += static_cast<char>('1' + column);
        if (wins) {
            return;
        }
        computerMoves = !computerMoves;
    }
}

void report(const char* what, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const auto at = [&](double share) {
        return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))];
    };
    std::printf("%-40s %6zu  median %8.2f ms  99th percentile %8.2f ms  slowest %8.2f ms\n", what,
                times.size(), 1e3 * at(0.5), 1e3 * at(0.99), 1e3 * times.back());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: vantel_perfect_computer GAMES SEED\n");
        return 2;
    }
    const int games = std::atoi(argv[1]);
    std::mt19937_64 random(std::strtoull(argv[2], nullptr, 10));
    solver::Solver solver(solver::shippedBook());

    const auto emptyStart = Clock::now();
    (void)solver.analyse(Position{});
    report("empty board's analysis", {secondsSince(emptyStart)});
    std::vector<double> firstDiscs;
    for (int first = 0; first < solver::solverColumns; ++first) {
        for (int second = -1; second < solver::solverColumns; ++second) {
            Position position;
            position.play(first);
            if (second >= 0) {
                position.play(second);
            }
            const auto start = Clock::now();
            (void)solver.solve(position);
            firstDiscs.push_back(secondsSince(start));
        }
    }
    report("score of a position of one or two discs", firstDiscs);

    constexpr double manSkills[] = {0.0, 0.5, 0.9, 1.0};
    std::vector<double> times;
    SlowestByDiscs slowest;
    for (int game = 0; game < games; ++game) {
        playGame(solver, game % 2 == 0, manSkills[game / 2 % 4], random, times, slowest);
    }
    report("perfect computer's move", times);
    for (const Slowest& slowestHere : slowest) {
        if (slowestHere.seconds > 0.1) {
            std::printf("%2zu discs: %8.2f ms after \"%s\"\n", slowestHere.moves.size(),
                        1e3 * slowestHere.seconds, slowestHere.moves.c_str());
        }
    }
    return 0;
}
