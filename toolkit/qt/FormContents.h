#pragma once

#include "toolkit/core/TObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TMenuItem;

namespace toolkit::qt {

class PushButtonPeer;
class WidgetPeer;

// Everything a form's layout created: the components by name, in the order of creation (and
// destroyed in the reverse order, children before their parents), the buttons and menu items
// that keys reach, and the handlers that the layout names.
class FormContents {
public:
    FormContents() = default;
    FormContents(const FormContents&) = delete;
    FormContents& operator=(const FormContents&) = delete;
    ~FormContents();

    // Takes ownership; throws when the name is taken.
    void add(std::unique_ptr<TObject> component, const std::string& name,
             const std::string& context);
    TObject* find(std::string_view name) const;

    void addButton(PushButtonPeer& button) { buttons_.push_back(&button); }
    const std::vector<PushButtonPeer*>& buttons() const { return buttons_; }
    // Controls docked to an edge of the client area, laid out again when it changes size.
    void addDocked(WidgetPeer& control) { docked_.push_back(&control); }
    const std::vector<WidgetPeer*>& docked() const { return docked_; }
    void addMenuItem(TMenuItem& item) { menuItems_.push_back(&item); }
    const std::vector<TMenuItem*>& menuItems() const { return menuItems_; }

    // A component's event that the layout binds to the handler `handler`: `slot` is the
    // component's event member, filled by connect().
    void bindHandler(const std::string& handler, TNotifyEvent& slot);
    // Throws when the layout names no such handler.
    void connect(std::string_view handler, const TNotifyEvent& event, const std::string& form);
    // Throws for the first handler named in the layout that has no function yet.
    void requireConnected(const std::string& form) const;

private:
    struct Binding {
        std::string handler;
        TNotifyEvent* slot;
    };

    std::vector<std::unique_ptr<TObject>> components_;
    std::map<std::string, TObject*, std::less<>> byName_;
    std::vector<PushButtonPeer*> buttons_;
    std::vector<TMenuItem*> menuItems_;
    std::vector<WidgetPeer*> docked_;
    std::vector<Binding> bindings_;
};

} // namespace toolkit::qt
