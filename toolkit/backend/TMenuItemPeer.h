#pragma once

#include <string>
#include <vector>

class TMenuItem;

// A backend's side of a menu item. The peer keeps the check mark and shows it; choosing the
// item never changes the mark by itself. The shortcut works while the item is enabled, also
// when it is hidden.
class TMenuItemPeer {
public:
    virtual ~TMenuItemPeer() = default;

    // The item this peer serves; told once the item exists.
    virtual void setItem(TMenuItem& item) = 0;

    virtual const std::string& name() const = 0;
    virtual const std::string& caption() const = 0;
    // "F2", or empty.
    virtual const std::string& shortcutText() const = 0;

    virtual bool checked() const = 0;
    virtual void setChecked(bool checked) = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;

    virtual const std::vector<TMenuItem*>& items() const = 0;
};
