/*
 * Turns the arguments into flags and supplies the help text. Parsing only records what was asked
 * for: --help and --version set a flag like the others, and acting on them is left to the caller.
 */
#include "solve/Options.h"

// `error` is written only on failure. Repeating an option changes nothing.
std::optional<SolveOptions> parseOptions(const std::vector<std::string>& arguments,
                                         std::string& error) {
    SolveOptions options;
    for (const std::string& argument : arguments) {
        if (argument == "--analyse") {
            options.analyse = true;
        } else if (argument == "--weak") {
            options.weak = true;
        } else if (argument == "--best") {
            options.best = true;
        } else if (argument == "--help") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else {
            // Options match only as a whole, so "--weak=1" or an empty argument ends up here, and
            // the first such argument stops the parsing.
            error = "unknown option '" + argument + "'";
            return std::nullopt;
        }
    }
    // Tested after the loop, so the order of the two does not matter. --weak goes with either.
    if (options.best && options.analyse) {
        error = "--best and --analyse exclude each other";
        return std::nullopt;
    }
    return options;
}

// By the scoring described here, a win with the side's own 4th disc scores 22 - 4 = 18, and a loss
// to the other side's 4th disc -18, so quicker wins score higher.
std::string usageText() {
    return "Usage: vantel-solve [--analyse | --best] [--weak]\n"
           "\n"
           "Reads four-in-a-row positions from standard input, one a line: the columns played\n"
           "so far, as digits 1 to 7 (an empty line is the empty board). Prints each line, a\n"
           "space and its score with perfect play for the side to move: 0 for a draw, 22 - k\n"
           "when that side wins with its own k-th disc, and -(22 - k) when it loses to the\n"
           "other side's k-th disc.\n"
           "\n"
           "  --analyse  print the scores of the seven columns instead, '-' for a full column\n"
           "  --best     print the columns of the best score after the score, as digits ('-'\n"
           "             once the game is over)\n"
           "  --weak     print only whether the side to move wins (1), draws (0) or loses (-1)\n"
           "  --help     print this text\n"
           "  --version  print the program's name and version\n"
           "\n"
           "A line that is no game (another character, a move into a full column, a move after\n"
           "a completed four) is reported on standard error as \"line N: \" and the reason, and\n"
           "the run goes on. Exit status: 1 when any line was bad, 0 otherwise; 2 for a wrong\n"
           "option.\n";
}
