/*
 * Asks the X server about windows by blocking request and reply over one connection, held from
 * constructor to destructor. viewableWindow goes through the root's direct children for the first
 * that has the wanted title, is viewable and still gives its geometry; pixel then fetches a single
 * pixel by that window's id. A window may vanish between two requests, so a missing reply is
 * treated as nothing found, not as an error.
 */
#include "ScreenWatch.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

constexpr std::uint32_t kLongestTitle = 256;
constexpr std::uint32_t kRgbBits = 0xFFFFFF;

// xcb hands out replies to be released with free().
template <class Reply> std::unique_ptr<Reply, decltype(&std::free)> owned(Reply* reply) {
    return {reply, &std::free};
}

} // namespace

ScreenWatch::ScreenWatch() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_)) {
        // xcb_connect returns a connection object even on failure, which must still be released,
        // and the destructor does not run when the constructor throws.
        xcb_disconnect(connection_);
        throw std::runtime_error("cannot open the X display");
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

ScreenWatch::~ScreenWatch() {
    xcb_disconnect(connection_);
}

std::optional<ScreenWatch::Window> ScreenWatch::viewableWindow(const std::string& wanted) const {
    const auto tree =
        owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!tree) {
        return std::nullopt;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        if (title(children[i]) != wanted || !viewable(children[i])) {
            continue;
        }
        const auto geometry = owned(xcb_get_geometry_reply(
            connection_, xcb_get_geometry(connection_, children[i]), nullptr));
        if (geometry) {
            return Window{children[i], geometry->width, geometry->height};
        }
    }
    return std::nullopt;
}

std::optional<std::uint32_t> ScreenWatch::pixel(const Window& window, int x, int y) const {
    const auto image = owned(xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window.id, static_cast<int16_t>(x),
                      static_cast<int16_t>(y), 1, 1, ~0U),
        nullptr));
    if (!image ||
        xcb_get_image_data_length(image.get()) < static_cast<int>(sizeof(std::uint32_t))) {
        return std::nullopt;
    }
    // The pixel is copied out of the reply's bytes, then cut to its low 24 bits: 0xFF0000FF
    // becomes 0x0000FF, so the byte above the colour cannot upset a comparison.
    std::uint32_t value = 0;
    std::memcpy(&value, xcb_get_image_data(image.get()), sizeof value);
    return value & kRgbBits;
}

bool ScreenWatch::viewable(xcb_window_t window) const {
    const auto attributes = owned(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::string ScreenWatch::title(xcb_window_t window) const {
    // The length is asked for in units of four bytes, so 256 / 4 = 64 units; the value has no
    // terminating zero, hence the explicit length below.
    const auto property = owned(
        xcb_get_property_reply(connection_,
                               xcb_get_property(connection_, 0, window, XCB_ATOM_WM_NAME,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, kLongestTitle / 4),
                               nullptr));
    if (!property) {
        return {};
    }
    return {static_cast<const char*>(xcb_get_property_value(property.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(property.get()))};
}
