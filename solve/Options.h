#pragma once

// The command line of vantel-solve.

#include <optional>
#include <string>
#include <vector>

struct SolveOptions {
    bool analyse = false;
    bool weak = false;
    bool best = false;
    bool help = false;
    bool version = false;
};

// The options of `arguments` (without the program name); nothing when one is unknown or two
// exclude each other, and `error` says why.
std::optional<SolveOptions> parseOptions(const std::vector<std::string>& arguments,
                                         std::string& error);

// The text of --help.
std::string usageText();
