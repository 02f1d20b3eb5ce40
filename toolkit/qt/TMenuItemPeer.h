#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>
#include <string>
#include <vector>

class TMenuItem;

namespace toolkit::qt {
class FormPeer;
class LayoutObject;
} // namespace toolkit::qt

// The Qt side of a menu item: a QAction in its parent's menu, with a submenu once it has
// items. The toolkit keeps the check mark and shows it: a checked item is checkable and
// checked, any other is not checkable, so an item shows a mark or nothing and choosing it
// never changes the mark. The shortcut is only shown in the menu; the form routes the key.
class TMenuItemPeer {
public:
    TMenuItemPeer(toolkit::qt::LayoutObject& layout, TMenuItemPeer& parent,
                  toolkit::qt::FormPeer& form);
    TMenuItemPeer(const TMenuItemPeer&) = delete;
    TMenuItemPeer& operator=(const TMenuItemPeer&) = delete;
    virtual ~TMenuItemPeer();

    void setItem(TMenuItem& item) { item_ = &item; }

    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    const std::string& shortcutText() const { return shortcutText_; }
    const QKeySequence& shortcut() const { return shortcut_; }

    bool checked() const { return checked_; }
    void setChecked(bool checked);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool visible() const { return visible_; }
    void setVisible(bool visible);

    const std::vector<TMenuItem*>& items() const { return items_; }
    void addChild(TMenuItem& child);

    QAction* action() const { return action_; }
    toolkit::qt::FormPeer& form() const { return form_; }
    virtual QMenuBar* menuBar() const { return nullptr; }

    // Runs the item's OnClick, as choosing it in the menu or pressing its shortcut does, while
    // the item is enabled.
    void choose();

protected:
    TMenuItemPeer(std::string name, toolkit::qt::FormPeer& form);
    // Where the actions of this item's children go.
    virtual QWidget& container();

private:
    void showMark();

    std::string name_;
    std::string caption_;
    std::string shortcutText_;
    QKeySequence shortcut_;
    toolkit::qt::FormPeer& form_;
    TMenuItem* item_ = nullptr;
    QPointer<QAction> action_;
    QWidget* owner_ = nullptr;
    QWidget* submenu_ = nullptr;
    std::vector<TMenuItem*> items_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
};

namespace toolkit::qt {

// The menu bar of a form; its items are the menu-bar entries.
class MainMenuPeer : public TMenuItemPeer {
public:
    MainMenuPeer(std::string name, FormPeer& form);
    ~MainMenuPeer() override;

    QMenuBar* menuBar() const override { return menuBar_; }

protected:
    QWidget& container() override;

private:
    QPointer<QMenuBar> menuBar_;
};

} // namespace toolkit::qt
