#pragma once

#include "toolkit/core/TObject.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit::layout {

// Everything a form's layout created: the components by name, in the order of creation (and
// destroyed in the reverse order, children before their parents), and the handlers that the
// layout names. The form's peer owns it; the builder fills it.
class FormContents {
public:
    FormContents() = default;
    FormContents(const FormContents&) = delete;
    FormContents& operator=(const FormContents&) = delete;
    ~FormContents();

    // Takes ownership; throws when the name is empty or taken.
    void add(std::unique_ptr<TObject> component, const std::string& name,
             const std::string& context);
    TObject* find(std::string_view name) const;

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
    std::vector<Binding> bindings_;
};

} // namespace toolkit::layout
