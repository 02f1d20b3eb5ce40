#pragma once

#include "toolkit/layout/JsonValue.h"

#include <string>
#include <string_view>

namespace toolkit::layout {

// Reads a whole JSON text: one value and white space around it. The reader is strict: numbers
// are integers (no fraction or exponent) that fit 64 bits, strings are UTF-8 with the escapes
// of JSON (\uXXXX with a surrogate pair for a character beyond the first 65,536), an object
// names each key once, and values nest at most 64 deep. Anything else is an Exception
// "<source>, line <n>: <problem>", the line counted from 1.
JsonValue readJson(std::string_view text, const std::string& source);

} // namespace toolkit::layout
