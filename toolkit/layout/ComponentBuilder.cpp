/*
 * Builds the components of a layout list into a form, recursing into panels and menus. For each
 * one the class name selects a builder, which reads the properties into specs, has the form make a
 * peer, wraps that in a control or menu object and hands it to the form's contents. Controls with
 * a TabOrder are collected per list and chained once the list is complete. A layout object is
 * finished only after its builder has read it, including its children.
 */
#include "toolkit/layout/ComponentBuilder.h"

#include "toolkit/backend/TControlPeer.h"
#include "toolkit/backend/TMenuItemPeer.h"
#include "toolkit/core/TBitBtn.h"
#include "toolkit/core/TButton.h"
#include "toolkit/core/TImage.h"
#include "toolkit/core/TLabel.h"
#include "toolkit/core/TMainMenu.h"
#include "toolkit/core/TPanel.h"
#include "toolkit/core/TStatusBar.h"
#include "toolkit/layout/ComponentReader.h"
#include "toolkit/layout/FormContents.h"
#include "toolkit/layout/FormSite.h"
#include "toolkit/layout/LayoutObject.h"

#include <algorithm>
#include <functional>
#include <map>

namespace toolkit::layout {
namespace {

using TabStops = std::vector<std::pair<int, TControlPeer*>>;

// What every control of a layout has, and its place in the order of Tab.
struct CommonProperties {
    ControlSpec design;
    // Empty when the layout gives no TabOrder; such a control is left out of the chain.
    std::optional<int> tabOrder;
};

CommonProperties readCommon(LayoutObject& layout, const BuildSite& site) {
    CommonProperties common;
    common.design.name = layout.text("name");
    common.design.parent = site.parent;
    std::optional<LayoutObject> font = layout.optionalObject("Font");
    // Font properties that the layout leaves out come from the surrounding site, so a panel's font
    // reaches the controls on it.
    common.design.font = font ? fontOverriddenBy(site.font, *font) : site.font;
    common.design.geometry = Rect{layout.integer("Left"), layout.integer("Top"),
                                  layout.integer("Width"), layout.integer("Height")};
    common.design.visible = layout.boolean("Visible", true);
    common.design.enabled = layout.boolean("Enabled", true);
    common.tabOrder = layout.optionalInteger("TabOrder");
    return common;
}

// Wraps the peer in its control and hands the control to the form.
template <class Control>
Control& add(std::unique_ptr<TControlPeer> peer, const CommonProperties& common,
             const LayoutObject& layout, const BuildSite& site, TabStops& tabStops) {
    if (common.tabOrder) {
        // The raw pointer has to be taken before the peer is moved into the control. It is used
        // when the list is chained, so the peer must still exist then.
        tabStops.emplace_back(*common.tabOrder, peer.get());
    }
    auto control = std::make_unique<Control>(std::move(peer));
    // The reference stays usable after the move below, because moving a unique_ptr does not move
    // the object it owns.
    Control& controlRef = *control;
    site.form.contents().add(std::move(control), common.design.name, layout.context());
    return controlRef;
}

void bindClick(LayoutObject& layout, const BuildSite& site, TNotifyEvent& onClick) {
    if (const auto handler = layout.optionalText("OnClick")) {
        // The handler name is bound to the event member of the control that the contents already
        // hold, so bindClick runs after add.
        site.form.contents().bindHandler(*handler, onClick);
    }
}

void buildLabel(LayoutObject& layout, const BuildSite& site, TabStops& tabStops) {
    const CommonProperties common = readCommon(layout, site);
    // The common properties are read first because the peer is made from them together with the
    // label's own spec.
    add<TLabel>(site.form.makeLabel(common.design, readLabel(layout)), common, layout, site,
                tabStops);
}

void buildImage(LayoutObject& layout, const BuildSite& site, TabStops& tabStops) {
    const CommonProperties common = readCommon(layout, site);
    add<TImage>(site.form.makeImage(common.design, readImage(layout)), common, layout, site,
                tabStops);
}

void buildStatusBar(LayoutObject& layout, const BuildSite& site, TabStops& tabStops) {
    const CommonProperties common = readCommon(layout, site);
    add<TStatusBar>(site.form.makeStatusBar(common.design, readStatusBar(layout)), common, layout,
                    site, tabStops);
}

void buildButton(LayoutObject& layout, const BuildSite& site, TabStops& tabStops) {
    const CommonProperties common = readCommon(layout, site);
    TButton& button = add<TButton>(site.form.makeButton(common.design, readButton(layout)), common,
                                   layout, site, tabStops);
    bindClick(layout, site, button.OnClick);
}

void buildBitBtn(LayoutObject& layout, const BuildSite& site, TabStops& tabStops) {
    const CommonProperties common = readCommon(layout, site);
    // The pixel ratio of the form decides which denser glyph images are read along with the
    // ordinary one.
    const GlyphButtonSpec design = readGlyphButton(layout, site.form.densestPixelRatio());
    TBitBtn& button = add<TBitBtn>(site.form.makeGlyphButton(common.design, design), common, layout,
                                   site, tabStops);
    bindClick(layout, site, button.OnClick);
}

void buildPanel(LayoutObject& layout, const BuildSite& site, TabStops& tabStops) {
    const CommonProperties common = readCommon(layout, site);
    TPanel& panel = add<TPanel>(site.form.makePanel(common.design, readPanel(layout)), common,
                                layout, site, tabStops);
    // Children get the panel's peer as parent and the panel's font, not the site's. The nested
    // call keeps its own tab stops, so TabOrder counts afresh within each panel, and the children
    // are chained before the list that holds the panel.
    buildComponents(layout.objects("components"),
                    BuildSite{site.form, &panel.Peer(), common.design.font});
}

// Builds one menu level under the given parent and calls itself for the entries below. An item is
// added to its parent before its own items are built, so the tree grows from the top down and
// siblings keep the layout's order.
void buildMenuItems(std::vector<LayoutObject> items, TMenuItemPeer& parent, const BuildSite& site) {
    for (LayoutObject& layout : items) {
        const MenuItemSpec design = readMenuItem(layout);
        auto item = std::make_unique<TMenuItem>(site.form.makeMenuItem(design, parent));
        TMenuItem& itemRef = *item;
        site.form.contents().add(std::move(item), design.name, layout.context());
        site.form.addMenuItem(parent, itemRef);
        // OnClick is read after readMenuItem and before finish, like the nested items.
        bindClick(layout, site, itemRef.OnClick);
        buildMenuItems(layout.objects("items"), itemRef.Peer(), site);
        layout.finish();
    }
}

// A menu has no position, font or tab stop, so readCommon is not used and only the name is read
// before the items.
void buildMainMenu(LayoutObject& layout, const BuildSite& site) {
    const std::string name = layout.text("name");
    auto menu = std::make_unique<TMainMenu>(site.form.makeMainMenu(name));
    TMainMenu& menuRef = *menu;
    site.form.contents().add(std::move(menu), name, layout.context());
    buildMenuItems(layout.objects("items"), menuRef.Peer(), site);
}

void buildComponent(LayoutObject& layout, const BuildSite& site, TabStops& tabStops) {
    using Builder = std::function<void(LayoutObject&, const BuildSite&, TabStops&)>;
    // Built on the first call and shared by later ones. The transparent comparator allows lookup
    // by other string types.
    static const std::map<std::string, Builder, std::less<>> builders{
        {"TImage", buildImage},
        {"TLabel", buildLabel},
        {"TPanel", buildPanel},
        {"TBitBtn", buildBitBtn},
        {"TButton", buildButton},
        {"TStatusBar", buildStatusBar},
        {"TMainMenu", [](auto& l, auto& s, auto&) { buildMainMenu(l, s); }},
    };
    const std::string className = layout.text("class");
    const auto builder = builders.find(className);
    if (builder == builders.end()) {
        // This must not return, since the iterator is dereferenced below.
        layout.fail("unknown class '" + className + "'");
    }
    builder->second(layout, site, tabStops);
    layout.finish();
}

void chainTabStops(TabStops& tabStops, FormSite& form) {
    // Controls with TabOrder 2, 0 and 1 are chained as second, third, first. The sort is stable,
    // so controls with equal numbers keep the order of the layout.
    std::stable_sort(tabStops.begin(), tabStops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TControlPeer*> order;
    for (const auto& stop : tabStops) {
        order.push_back(stop.second);
    }
    form.chainTabOrder(order);
}

} // namespace

void buildComponents(std::vector<LayoutObject> components, const BuildSite& site) {
    TabStops tabStops;
    for (LayoutObject& layout : components) {
        buildComponent(layout, site, tabStops);
    }
    // Runs after the loop because the order is known only when every component of the list has
    // been read.
    chainTabStops(tabStops, site.form);
}

} // namespace toolkit::layout
