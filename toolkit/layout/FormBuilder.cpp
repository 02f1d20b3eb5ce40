/*
 * Opens a form from layout text: the form's own properties create the window's peer, and the
 * components are then built into it. The peer is owned by a unique_ptr throughout, so an exception
 * on the way releases it.
 */
#include "toolkit/layout/FormBuilder.h"

#include "toolkit/backend/TControlPeer.h"
#include "toolkit/core/TMainMenu.h"
#include "toolkit/layout/ComponentBuilder.h"
#include "toolkit/layout/FormContents.h"
#include "toolkit/layout/FormReader.h"
#include "toolkit/layout/FormSite.h"
#include "toolkit/layout/LayoutFiles.h"
#include "toolkit/layout/LayoutObject.h"

namespace toolkit::layout {
namespace {

void setMainMenu(LayoutObject& layout, FormSite& site) {
    const std::optional<std::string> menu = layout.optionalText("Menu");
    if (!menu) {
        return;
    }
    // The cast gives null both for an unknown name and for a component that is not a main menu, so
    // one check covers both.
    auto* mainMenu = dynamic_cast<TMainMenu*>(site.contents().find(*menu));
    if (!mainMenu) {
        layout.fail("'Menu' names no main menu '" + *menu + "'");
    }
    site.setMainMenu(mainMenu->Peer());
}

} // namespace

std::unique_ptr<TControlPeer> loadForm(std::string_view layout) {
    LayoutObject object = readLayout(layout);
    const FormSpec form = readForm(object);
    std::unique_ptr<TControlPeer> peer = backend::openForm(form);
    // The cast to a reference throws std::bad_cast if the peer is not a FormSite.
    auto& site = dynamic_cast<FormSite&>(*peer);
    buildComponents(object.objects("components"), BuildSite{site, nullptr, form.font});
    // Looks the menu up by name, so the components must have been built.
    setMainMenu(object, site);
    site.built();
    object.finish();
    return peer;
}

} // namespace toolkit::layout
