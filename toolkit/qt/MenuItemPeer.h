#pragma once

#include "toolkit/backend/TMenuItemPeer.h"
#include "toolkit/core/TMenuItem.h"
#include "toolkit/layout/FormSpecs.h"

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>
#include <string>
#include <vector>

namespace toolkit::qt {

class FormPeer;

// The Qt side of a menu item: a QAction in its parent's menu, with a submenu once it has
// items. The toolkit keeps the check mark and shows it: a checked item is checkable and
// checked, any other is not checkable, so an item shows a mark or nothing and choosing it
// never changes the mark. The shortcut is only shown in the menu; the form routes the key.
class MenuItemPeer : public TMenuItemPeer {
public:
    MenuItemPeer(const layout::MenuItemSpec& design, MenuItemPeer& parent, FormPeer& form);
    MenuItemPeer(const MenuItemPeer&) = delete;
    MenuItemPeer& operator=(const MenuItemPeer&) = delete;
    ~MenuItemPeer() override;

    void setItem(TMenuItem& item) override { item_ = &item; }

    const std::string& name() const override { return name_; }
    const std::string& caption() const override { return caption_; }
    const std::string& shortcutText() const override { return shortcutText_; }
    const QKeySequence& shortcut() const { return shortcut_; }

    bool checked() const override { return checked_; }
    void setChecked(bool checked) override;
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;
    bool visible() const override { return visible_; }
    void setVisible(bool visible) override;

    const std::vector<TMenuItem*>& items() const override { return items_; }
    void addChild(TMenuItem& child);

    QAction* action() const { return action_; }
    FormPeer& form() const { return form_; }
    virtual QMenuBar* menuBar() const { return nullptr; }

    // Runs the item's OnClick, as choosing it in the menu or pressing its shortcut does, while
    // the item is enabled.
    void choose();

protected:
    MenuItemPeer(std::string name, FormPeer& form);
    // Where the actions of this item's children go.
    virtual QWidget& container();

private:
    void showMark();

    std::string name_;
    std::string caption_;
    std::string shortcutText_;
    QKeySequence shortcut_;
    FormPeer& form_;
    TMenuItem* item_ = nullptr;
    QPointer<QAction> action_;
    QWidget* owner_ = nullptr;
    QWidget* submenu_ = nullptr;
    std::vector<TMenuItem*> items_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
};

// The menu bar of a form; its items are the menu-bar entries.
class MainMenuPeer : public MenuItemPeer {
public:
    MainMenuPeer(std::string name, FormPeer& form);
    ~MainMenuPeer() override;

    QMenuBar* menuBar() const override { return menuBar_; }

protected:
    QWidget& container() override;

private:
    QPointer<QMenuBar> menuBar_;
};

// The Qt peer of any menu item the Qt backend built.
inline MenuItemPeer& peerOf(const TMenuItem& item) {
    return static_cast<MenuItemPeer&>(item.Peer());
}

} // namespace toolkit::qt
