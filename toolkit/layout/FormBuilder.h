#pragma once

#include <memory>
#include <string_view>

class TControlPeer;

namespace toolkit::layout {

// Builds the form of the layout "resources/layouts/<layout>.json" on the backend
// (backend::openForm): the form's window, every component and the menu. The peer is a
// TFormPeer too. A layout that is missing or wrong is an Exception that names it.
std::unique_ptr<TControlPeer> loadForm(std::string_view layout);

} // namespace toolkit::layout
