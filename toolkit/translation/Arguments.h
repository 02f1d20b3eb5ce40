#pragma once

#include <span>
#include <string>
#include <string_view>

namespace toolkit::translation {

// `text` with its placeholders filled by `arguments`, as Qt fills them with QString::arg, so
// that both builds show the same: one argument after the other, each taking every place of
// the lowest-numbered placeholder still in the text (%1 to %99, also written %L1). A
// translation may so put them in another order. An argument with no placeholder left changes
// nothing.
std::string withArguments(std::string_view text, std::span<const std::string> arguments);

} // namespace toolkit::translation
