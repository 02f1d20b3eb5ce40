#pragma once

namespace toolkit::translation {

// The context of the program's plain texts (Translated); the captions of a layout are looked
// up in the context of their form's class.
inline constexpr char kTextsContext[] = "Texts";

} // namespace toolkit::translation
