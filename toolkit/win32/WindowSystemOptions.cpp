#include "toolkit/core/WindowSystemOptions.h"

// Windows takes no options from a program's command line.
int WindowSystemOptions::argumentsSpanned(std::string_view) {
    return 0;
}
