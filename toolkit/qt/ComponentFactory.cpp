/*
 * Builds controls and menus from the objects of a layout and hands their ownership to the form.
 * buildComponents() picks a builder by class name for each object; most builders go through
 * create(), which makes the peer, reads the shared properties and adds the control, and a panel
 * calls buildComponents() again for its children. Reading is spread over these steps, so finish()
 * runs only after the builder has returned. Tab stops are collected on the way and linked at the
 * end of each list.
 */
#include "toolkit/qt/ComponentFactory.h"

#include "toolkit/core/TBitBtn.h"
#include "toolkit/core/TButton.h"
#include "toolkit/core/TImage.h"
#include "toolkit/core/TLabel.h"
#include "toolkit/core/TMainMenu.h"
#include "toolkit/core/TPanel.h"
#include "toolkit/core/TStatusBar.h"
#include "toolkit/qt/BitBtnPeer.h"
#include "toolkit/qt/ButtonPeer.h"
#include "toolkit/qt/FormPeer.h"
#include "toolkit/qt/ImagePeer.h"
#include "toolkit/qt/LabelPeer.h"
#include "toolkit/qt/LayoutObject.h"
#include "toolkit/qt/MenuItemPeer.h"
#include "toolkit/qt/PanelPeer.h"
#include "toolkit/qt/StatusBarPeer.h"

#include <algorithm>
#include <functional>
#include <map>

namespace toolkit::qt {
namespace {

using TabStops = std::vector<std::pair<int, QWidget*>>;

ComponentSpec specOf(LayoutObject& layout, const BuildSite& site) {
    std::optional<LayoutObject> font = layout.optionalObject("Font");
    // The name is required. A "Font" object is laid over the inherited font, and without one the
    // site's font is used as it is.
    return {layout.text("name").toStdString(), site.parent,
            font ? site.font.overriddenBy(*font) : site.font, site.form};
}

void readCommon(LayoutObject& layout, WidgetPeer& peer, TabStops& tabStops) {
    // The four values are required, and a braced list is evaluated from left to right, so a
    // missing Left is reported before a missing Top.
    peer.setGeometry(Rect{layout.integer("Left"), layout.integer("Top"), layout.integer("Width"),
                          layout.integer("Height")});
    peer.setVisible(layout.boolean("Visible", true));
    peer.setEnabled(layout.boolean("Enabled", true));
    // A control without "TabOrder" is left out of the explicit chain.
    if (const auto tabOrder = layout.optionalInteger("TabOrder")) {
        tabStops.emplace_back(*tabOrder, &peer.widget());
    }
}

void bindClick(LayoutObject& layout, const BuildSite& site, TNotifyEvent& onClick) {
    if (const auto handler = layout.optionalText("OnClick")) {
        // The form keeps the address of onClick until connect() fills it, so the event has to be a
        // member of a component already on the heap and owned by the form.
        site.form.contents().bindHandler(handler->toStdString(), onClick);
    }
}

// Creates the control and its peer, reads the properties every control has and hands the
// control to the form.
template <class Control, class Peer>
Control& create(LayoutObject& layout, const BuildSite& site, TabStops& tabStops) {
    auto peer = std::make_unique<Peer>(specOf(layout, site), layout);
    // This reference and the one to the control outlive the moves below, because moving a
    // unique_ptr leaves the object where it is.
    Peer& peerRef = *peer;
    readCommon(layout, peerRef, tabStops);
    peerRef.laidOut();
    auto control = std::make_unique<Control>(std::move(peer));
    Control& controlRef = *control;
    site.form.contents().add(std::move(control), peerRef.name(), layout.context());
    return controlRef;
}

// Builds the items depth first. An item joins the form before its children are built, so the
// form's reverse order of destruction removes the children first.
void buildMenuItems(std::vector<LayoutObject> items, MenuItemPeer& parent, const BuildSite& site) {
    for (LayoutObject& layout : items) {
        auto peer = std::make_unique<MenuItemPeer>(layout, parent, site.form);
        MenuItemPeer& peerRef = *peer;
        auto item = std::make_unique<TMenuItem>(std::move(peer));
        TMenuItem& itemRef = *item;
        site.form.contents().add(std::move(item), peerRef.name(), layout.context());
        site.form.contents().addMenuItem(itemRef);
        parent.addChild(itemRef);
        bindClick(layout, site, itemRef.OnClick);
        buildMenuItems(layout.objects("items"), peerRef, site);
        // Checked only now, because "OnClick" and "items" are read after the peer has been made;
        // checking sooner would report them as unknown.
        layout.finish();
    }
}

void buildMainMenu(LayoutObject& layout, const BuildSite& site) {
    auto peer = std::make_unique<MainMenuPeer>(layout.text("name").toStdString(), site.form);
    MenuItemPeer& peerRef = *peer;
    auto menu = std::make_unique<TMainMenu>(std::move(peer));
    site.form.contents().add(std::move(menu), peerRef.name(), layout.context());
    // Only "name" and "items" are read here and "class" by the caller, so a position or size on a
    // main menu is an unknown property.
    buildMenuItems(layout.objects("items"), peerRef, site);
}

void buildPanel(LayoutObject& layout, const BuildSite& site, TabStops& tabStops) {
    TPanel& panel = create<TPanel, PanelPeer>(layout, site, tabStops);
    // The children get the panel's widget as parent and the panel's own font to inherit. Their tab
    // stops form a separate chain, since the nested call starts its own list.
    buildComponents(layout.objects("components"),
                    BuildSite{site.form, peerOf(panel).widget(), peerOf(panel).fontSpec()});
}

void buildBitBtn(LayoutObject& layout, const BuildSite& site, TabStops& tabStops) {
    TBitBtn& button = create<TBitBtn, BitBtnPeer>(layout, site, tabStops);
    // Registration lets the form reach the button from the keyboard.
    site.form.contents().addButton(static_cast<PushButtonPeer&>(button.Peer()));
    bindClick(layout, site, button.OnClick);
}

void buildButton(LayoutObject& layout, const BuildSite& site, TabStops& tabStops) {
    TButton& button = create<TButton, ButtonPeer>(layout, site, tabStops);
    site.form.contents().addButton(static_cast<PushButtonPeer&>(button.Peer()));
    bindClick(layout, site, button.OnClick);
}

void buildStatusBar(LayoutObject& layout, const BuildSite& site, TabStops& tabStops) {
    TStatusBar& bar = create<TStatusBar, StatusBarPeer>(layout, site, tabStops);
    // Registered so that the form can lay the bar out again when its client area changes size.
    site.form.contents().addDocked(peerOf(bar));
}

void buildComponent(LayoutObject& layout, const BuildSite& site, TabStops& tabStops) {
    using Builder = std::function<void(LayoutObject&, const BuildSite&, TabStops&)>;
    // Built on the first call and reused. Class names must match exactly, including case.
    static const std::map<QString, Builder> builders{
        {"TImage", [](auto& l, auto& s, auto& t) { create<TImage, ImagePeer>(l, s, t); }},
        {"TLabel", [](auto& l, auto& s, auto& t) { create<TLabel, LabelPeer>(l, s, t); }},
        {"TPanel", buildPanel},
        {"TBitBtn", buildBitBtn},
        {"TButton", buildButton},
        {"TStatusBar", buildStatusBar},
        {"TMainMenu", [](auto& l, auto& s, auto&) { buildMainMenu(l, s); }},
    };
    const QString className = layout.text("class");
    const auto builder = builders.find(className);
    if (builder == builders.end()) {
        layout.fail("unknown class '" + className.toStdString() + "'");
    }
    builder->second(layout, site, tabStops);
    // Reports properties that neither the builder nor the shared readers asked for, so a new
    // property has to be read before this point.
    layout.finish();
}

void chainTabStops(TabStops& tabStops) {
    // The sort is stable, so controls with equal "TabOrder" keep their order in the layout. Orders
    // 2, 0, 1 become the links 0 to 1 and 1 to 2; a list of one or none makes no link.
    std::stable_sort(tabStops.begin(), tabStops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabStops.size(); ++i) {
        QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);
    }
}

} // namespace

void buildComponents(std::vector<LayoutObject> components, const BuildSite& site) {
    TabStops tabStops;
    for (LayoutObject& layout : components) {
        buildComponent(layout, site, tabStops);
    }
    // Linked after the loop, because the order is known only once the whole list has been read.
    chainTabStops(tabStops);
}

} // namespace toolkit::qt
