#pragma once

#include "toolkit/layout/FormSpecs.h"

namespace toolkit::layout {

class LayoutObject;

// The form's own properties of its layout's root object, checked: all but its components and
// its "Menu", which the builder reads once the form's window is there.
FormSpec readForm(LayoutObject& layout);

} // namespace toolkit::layout
