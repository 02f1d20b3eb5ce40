#pragma once

#include "toolkit/backend/TMenuItemPeer.h"
#include "toolkit/layout/FormSpecs.h"
#include "toolkit/win32/WindowsApi.h"

#include <optional>
#include <string>
#include <vector>

namespace toolkit::win32 {

class FormPeer;

// The Win32 side of a menu item: an item of its parent's HMENU, with a popup menu of its own
// once it has items. Windows sets no check mark by itself: the toolkit's mark is the item's
// state. A hidden item is taken out of its menu and put back at its place among the items
// shown; its shortcut still works, through the form's accelerator table.
class MenuItemPeer : public TMenuItemPeer {
public:
    MenuItemPeer(const layout::MenuItemSpec& design, MenuItemPeer& parent, FormPeer& form, UINT id);
    MenuItemPeer(const MenuItemPeer&) = delete;
    MenuItemPeer& operator=(const MenuItemPeer&) = delete;
    ~MenuItemPeer() override;

    void setItem(TMenuItem& item) override { item_ = &item; }

    const std::string& name() const override { return name_; }
    const std::string& caption() const override { return caption_; }
    const std::string& shortcutText() const override { return shortcutText_; }
    // The accelerator of the item's shortcut, when it has one.
    std::optional<ACCEL> accelerator() const;
    UINT id() const { return id_; }
    // What the item shows in its menu: the caption, and the shortcut after a tab by the names
    // of its keys in the user's language.
    std::string shownText() const;
    // Whether the item is in its menu now, and whether every menu above it is.
    bool shown() const { return inMenu_; }
    bool parentsShown() const;
    HWND formWindow() const;

    bool checked() const override { return checked_; }
    void setChecked(bool checked) override;
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;
    bool visible() const override { return visible_; }
    void setVisible(bool visible) override;

    const std::vector<TMenuItem*>& items() const override { return items_; }
    void addChild(TMenuItem& child);

    // Runs the item's OnClick, as choosing it in the menu or pressing its shortcut does, while
    // the item is enabled.
    void choose();

protected:
    MenuItemPeer(std::string name, FormPeer& form);
    // The menu that this item's children are items of, made when the first one comes.
    virtual HMENU childMenu();
    // The menu has changed where the screen shows it at once.
    virtual void childrenChanged() const;
    FormPeer& form() const { return form_; }

private:
    UINT position() const;
    void insert();
    void update() const;
    MENUITEMINFOW info(UINT mask, std::wstring& text) const;

    std::string name_;
    std::string caption_;
    std::string shortcutText_;
    std::optional<layout::Shortcut> shortcut_;
    UINT id_ = 0;
    FormPeer& form_;
    MenuItemPeer* parent_ = nullptr;
    std::vector<MenuItemPeer*> children_;
    HMENU submenu_ = nullptr;
    TMenuItem* item_ = nullptr;
    std::vector<TMenuItem*> items_;
    bool inMenu_ = false;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
};

// A form's menu bar; its items are the menu-bar entries.
class MainMenuPeer : public MenuItemPeer {
public:
    MainMenuPeer(std::string name, FormPeer& form);
    ~MainMenuPeer() override;

    HMENU bar() const { return bar_; }

protected:
    HMENU childMenu() override { return bar_; }
    void childrenChanged() const override;

private:
    HMENU bar_;
};

} // namespace toolkit::win32
