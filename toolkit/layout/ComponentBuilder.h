#pragma once

#include "toolkit/layout/FormSpecs.h"

#include <vector>

class TControlPeer;

namespace toolkit::layout {

class FormSite;
class LayoutObject;

// Where components of a layout go: their form, the panel they lie on (null for the client
// area) and the font they inherit.
struct BuildSite {
    FormSite& form;
    TControlPeer* parent;
    FontSpec font;
};

// Builds every component of a "components" list into the form, on `site.parent`. An unknown
// class or property is a layout error (Exception).
void buildComponents(std::vector<LayoutObject> components, const BuildSite& site);

} // namespace toolkit::layout
