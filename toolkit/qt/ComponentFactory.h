#pragma once

#include "toolkit/qt/FontSpec.h"

#include <string>
#include <vector>

class QWidget;

namespace toolkit::qt {

class FormPeer;
class LayoutObject;

// Where components of a layout go: their form, the widget they are children of and the font
// they inherit.
struct BuildSite {
    FormPeer& form;
    QWidget& parent;
    FontSpec font;
};

// What a control's peer is built from: its name, its parent widget and its own font.
struct ComponentSpec {
    std::string name;
    QWidget& parent;
    FontSpec font;
    FormPeer& form;
};

// Builds every component of a "components" list into the form, children of `site.parent`.
// An unknown class or property is a layout error (Exception).
void buildComponents(std::vector<LayoutObject> components, const BuildSite& site);

} // namespace toolkit::qt
