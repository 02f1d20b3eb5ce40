#include "toolkit/qt/PanelPeer.h"

#include "toolkit/qt/BevelPanel.h"
#include "toolkit/qt/LayoutObject.h"

namespace toolkit::qt {
namespace {

Bevel bevel(LayoutObject& layout, const QString& key, Bevel fallback) {
    return layout.choice<Bevel>(
        key, {{"bvNone", Bevel::none}, {"bvLowered", Bevel::lowered}, {"bvRaised", Bevel::raised}},
        fallback);
}

std::unique_ptr<QWidget> panel(QWidget& parent, LayoutObject& layout) {
    const Bevel outer = bevel(layout, "BevelOuter", Bevel::raised);
    const Bevel inner = bevel(layout, "BevelInner", Bevel::none);
    // The panel shows its parent's background either way: a Qt child widget paints none.
    layout.boolean("ParentColor", true);
    return std::make_unique<BevelPanel>(&parent, outer, inner,
                                        layout.optionalCaption("Caption").value_or(QString()));
}

} // namespace

PanelPeer::PanelPeer(const ComponentSpec& component, LayoutObject& layout)
    : WidgetPeer(component.name, panel(component.parent, layout), component.font) {}

} // namespace toolkit::qt
