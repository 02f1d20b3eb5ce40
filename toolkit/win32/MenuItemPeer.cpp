/*
 * Mirrors a tree of menu items into Windows menus. Each item below the root keeps its state in its
 * own fields and has an entry in its parent's menu only while visible, so entries are addressed by
 * a position computed afresh for every call. A submenu is created when first needed. Changes are
 * reported to the parent through childrenChanged(), which for the main menu makes the form redraw
 * its bar, and a chosen item runs its click handler through the form.
 */
#include "toolkit/win32/MenuItemPeer.h"

#include "toolkit/core/TMenuItem.h"
#include "toolkit/registry/win32/WideText.h"
#include "toolkit/win32/FormPeer.h"
#include "toolkit/win32/ShortcutNames.h"
#include "toolkit/win32/Translation.h"

#include <algorithm>

namespace toolkit::win32 {
namespace {

const std::string kSeparatorCaption = "-";

} // namespace

// A tab in a menu item's text puts the rest in the shortcut column; a separator is a line only.
std::string MenuItemPeer::shownText() const {
    if (caption_ == kSeparatorCaption) {
        return {};
    }
    return shortcutText_.empty()
               ? caption_
               : caption_ + '\t' + shortcutShown(shortcutText_, translation::languageInUse());
}

MenuItemPeer::MenuItemPeer(std::string name, FormPeer& form)
    : name_(std::move(name)), form_(form) {}

MenuItemPeer::MenuItemPeer(const layout::MenuItemSpec& design, MenuItemPeer& parent, FormPeer& form,
                           UINT id)
    : name_(design.name), caption_(design.caption), shortcutText_(design.shortcutText),
      shortcut_(design.shortcut), id_(id), form_(form), parent_(&parent), checked_(design.checked),
      enabled_(design.enabled), visible_(design.visible) {
    // Listed before insert(), because position() looks for this item among its siblings.
    parent_->children_.push_back(this);
    if (visible_) {
        insert();
    }
}

// Children go first (the form destroys its components in reverse order of creation), so the
// submenu is empty here.
MenuItemPeer::~MenuItemPeer() {
    if (inMenu_) {
        // RemoveMenu detaches the entry but leaves its submenu alive, so the submenu is destroyed
        // separately below. The position is taken while the item is still in the parent's list.
        RemoveMenu(parent_->childMenu(), position(), MF_BYPOSITION);
        parent_->childrenChanged();
    }
    if (submenu_) {
        DestroyMenu(submenu_);
    }
    if (parent_) {
        std::erase(parent_->children_, this);
    }
}

std::optional<ACCEL> MenuItemPeer::accelerator() const {
    if (!shortcut_) {
        return std::nullopt;
    }
    BYTE flags = FVIRTKEY;
    flags |= shortcut_->shift & ssShift ? FSHIFT : 0;
    flags |= shortcut_->shift & ssCtrl ? FCONTROL : 0;
    flags |= shortcut_->shift & ssAlt ? FALT : 0;
    // The id comes back in the low word of WM_COMMAND, where FormPeer::chooseMenuItem() looks it
    // up, so it has to fit in 16 bits.
    return ACCEL{flags, shortcut_->key, static_cast<WORD>(id_)};
}

// Among the items of its menu that are shown, those before it.
UINT MenuItemPeer::position() const {
    const auto& siblings = parent_->children_;
    const auto self = std::find(siblings.begin(), siblings.end(), this);
    // Hidden siblings have no entry in the Windows menu and are not counted: after one shown and
    // one hidden item, the third is at position 1.
    return static_cast<UINT>(std::count_if(siblings.begin(), self,
                                           [](const MenuItemPeer* item) { return item->inMenu_; }));
}

// The result points into the caller's text, which therefore has to outlive the call that uses the
// structure. Fields whose bit is missing from the mask are ignored by Windows.
MENUITEMINFOW MenuItemPeer::info(UINT mask, std::wstring& text) const {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = mask;
    if (caption_ == kSeparatorCaption) {
        info.fMask |= MIIM_FTYPE;
        info.fType = MFT_SEPARATOR;
    } else {
        text = registry::wideText(shownText());
        info.fMask |= MIIM_STRING;
        info.dwTypeData = text.data();
    }
    info.fState = (checked_ ? MFS_CHECKED : MFS_UNCHECKED) | (enabled_ ? MFS_ENABLED : MFS_GRAYED);
    info.wID = id_;
    info.hSubMenu = submenu_;
    return info;
}

void MenuItemPeer::insert() {
    std::wstring text;
    const MENUITEMINFOW item = info(MIIM_ID | MIIM_STATE | (submenu_ ? MIIM_SUBMENU : 0), text);
    InsertMenuItemW(parent_->childMenu(), position(), TRUE, &item);
    inMenu_ = true;
    parent_->childrenChanged();
}

void MenuItemPeer::update() const {
    if (!inMenu_) {
        return;
    }
    std::wstring text;
    const MENUITEMINFOW item = info(MIIM_STATE | (submenu_ ? MIIM_SUBMENU : 0), text);
    SetMenuItemInfoW(parent_->childMenu(), position(), TRUE, &item);
    parent_->childrenChanged();
}

bool MenuItemPeer::parentsShown() const {
    // Stops below the root, which stands for the menu itself and has no entry that could be
    // hidden.
    for (const MenuItemPeer* parent = parent_; parent && parent->parent_;
         parent = parent->parent_) {
        if (!parent->inMenu_) {
            return false;
        }
    }
    return true;
}

HWND MenuItemPeer::formWindow() const {
    return form_.handle();
}

void MenuItemPeer::setChecked(bool checked) {
    checked_ = checked;
    update();
}

void MenuItemPeer::setEnabled(bool enabled) {
    enabled_ = enabled;
    update();
}

void MenuItemPeer::setVisible(bool visible) {
    visible_ = visible;
    // Compared with inMenu_, so setting the same visibility twice neither inserts a second entry
    // nor removes a sibling's.
    if (visible_ && !inMenu_) {
        insert();
    } else if (!visible_ && inMenu_) {
        // The submenu survives the removal, and insert() attaches it again when the item is next
        // shown.
        RemoveMenu(parent_->childMenu(), position(), MF_BYPOSITION);
        inMenu_ = false;
        parent_->childrenChanged();
    }
}

void MenuItemPeer::addChild(TMenuItem& child) {
    // Only the address is kept, so the item has to outlive its use here.
    items_.push_back(&child);
}

HMENU MenuItemPeer::childMenu() {
    if (!submenu_) {
        submenu_ = CreatePopupMenu();
        // Attaches the new submenu to an entry already in the menu; an item not yet inserted gets
        // it from insert().
        update();
    }
    return submenu_;
}

// A popup menu is drawn when it opens, so nothing is needed here; a visible menu bar has to be
// redrawn, which MainMenuPeer does.
void MenuItemPeer::childrenChanged() const {}

void MenuItemPeer::choose() {
    form_.dispatch([this] {
        // Tested inside the handler, so the state that counts is the one when it runs. An item
        // without a component or an OnClick does nothing.
        if (enabled_ && item_ && item_->OnClick) {
            item_->OnClick(item_);
        }
    });
}

MainMenuPeer::MainMenuPeer(std::string name, FormPeer& form)
    : MenuItemPeer(std::move(name), form), bar_(CreateMenu()) {}

MainMenuPeer::~MainMenuPeer() {
    // Taken off the window before it is destroyed, so that the form is not left with a dead menu
    // handle.
    form().removeMenuBar(bar_);
    DestroyMenu(bar_);
}

void MainMenuPeer::childrenChanged() const {
    form().menuBarChanged(bar_);
}

} // namespace toolkit::win32
