/*
 * Holds a form's components and joins their events to the program's functions by handler name.
 * add() and bindHandler() record what the layout creates, connect() then fills the recorded slots,
 * and requireConnected() finds any slot still empty after that.
 */
#include "toolkit/layout/FormContents.h"

#include "toolkit/core/Exception.h"

#include <algorithm>

namespace toolkit::layout {

FormContents::~FormContents() {
    // std::vector promises no order for destroying its elements, so they go one by one from the
    // back.
    while (!components_.empty()) {
        components_.pop_back();
    }
}

void FormContents::add(std::unique_ptr<TObject> component, const std::string& name,
                       const std::string& context) {
    if (name.empty() || byName_.contains(name)) {
        throw Exception("Layout error in " + context + ": the name '" + name +
                        "' is empty or taken");
    }
    // The pointer is taken before the move below empties `component`; it stays valid when the
    // vector grows, as only the owning pointers move.
    byName_.emplace(name, component.get());
    components_.push_back(std::move(component));
}

TObject* FormContents::find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

void FormContents::bindHandler(const std::string& handler, TNotifyEvent& slot) {
    bindings_.push_back({handler, &slot});
}

void FormContents::connect(std::string_view handler, const TNotifyEvent& event,
                           const std::string& form) {
    // The loop has no early exit: several components may name the same handler, and each of their
    // slots gets the event.
    bool bound = false;
    for (const Binding& binding : bindings_) {
        if (binding.handler == handler) {
            *binding.slot = event;
            bound = true;
        }
    }
    if (!bound) {
        throw Exception("The layout of " + form + " names no handler '" + std::string(handler) +
                        "'");
    }
}

void FormContents::requireConnected(const std::string& form) const {
    const auto unconnected = std::find_if(bindings_.begin(), bindings_.end(),
                                          [](const Binding& binding) { return !*binding.slot; });
    if (unconnected != bindings_.end()) {
        throw Exception("The handler '" + unconnected->handler + "' of " + form +
                        " is not connected");
    }
}

} // namespace toolkit::layout
