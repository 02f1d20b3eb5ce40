#pragma once

// The program names its keys by Windows' own codes (VK_RETURN, ...). Its constants are declared
// before windows.h defines macros of the same names, which would otherwise rewrite them.
#include "toolkit/core/TKeys.h"

#include <windows.h>
