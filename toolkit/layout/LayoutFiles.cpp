/*
 * Fetches layouts and pictures from the embedded store and decodes them. Paths that begin with
 * ":/" are looked up there without that prefix, and any other path counts as not found. A layout
 * becomes a LayoutObject that shares ownership of its parsed document; a picture problem is
 * reported through the layout that names the picture.
 */
#include "toolkit/layout/LayoutFiles.h"

#include "toolkit/core/Exception.h"
#include "toolkit/embedded/EmbeddedFiles.h"
#include "toolkit/graphics/XpmImage.h"
#include "toolkit/layout/JsonReader.h"

#include <optional>

namespace toolkit::layout {
namespace {

// Layouts name the embedded files as the root of a path of their own.
constexpr std::string_view kEmbeddedRoot = ":/";

std::optional<std::string_view> embeddedFile(std::string_view path) {
    if (!path.starts_with(kEmbeddedRoot)) {
        return std::nullopt;
    }
    return embedded::find(path.substr(kEmbeddedRoot.size()));
}

} // namespace

LayoutObject readLayout(std::string_view layout) {
    const std::string path =
        std::string(kEmbeddedRoot) + "layouts/" + std::string(layout) + ".json";
    const std::optional<std::string_view> text = embeddedFile(path);
    if (!text) {
        throw Exception("The layout '" + path + "' is missing");
    }
    auto document = std::make_shared<const JsonValue>(readJson(*text, "The layout '" + path + "'"));
    if (!document->isObject()) {
        throw Exception("The layout '" + path + "' is not a JSON object");
    }
    // The reference is to the value on the heap, so it stays good when the shared pointer is moved
    // into the LayoutObject.
    const JsonValue& root = *document;
    return LayoutObject(std::move(document), root, "layout '" + std::string(layout) + "'",
                        std::string(layout));
}

bool pictureExists(const std::string& path) {
    return embeddedFile(path).has_value();
}

graphics::Picture readPicture(const std::string& path, const std::string& what,
                              const LayoutObject& layout) {
    const std::optional<std::string_view> bytes = embeddedFile(path);
    const std::string named = "the " + what + " '" + path + "'";
    if (!bytes) {
        // The dereference below relies on fail() not returning.
        layout.fail(named + " cannot be read");
    }
    try {
        return graphics::decodeXpm(*bytes);
    } catch (const graphics::XpmError& error) {
        layout.fail(named + " cannot be read: " + error.what());
    }
}

std::string scaledPicturePath(const std::string& path, int scale) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // A dot counts as the start of a suffix only after the last slash and with something behind
    // it. ":/images/glyph.xpm" splits at 14, before ".xpm"; ":/v1.2/glyph" and "glyph." have no
    // suffix, so "@2x" goes at their end.
    const bool hasSuffix = dot != std::string::npos && dot + 1 < path.size() &&
                           (slash == std::string::npos || dot > slash);
    const std::size_t stem = hasSuffix ? dot : path.size();
    return path.substr(0, stem) + "@" + std::to_string(scale) + "x" + path.substr(stem);
}

} // namespace toolkit::layout
