/*
 * Walks through the embedded layouts and images and reads each with the parser for its kind, so a
 * file that does not parse fails here. The paths are built from the folder and the names that
 * namesIn lists, and embedded::find gives the contents.
 */
#include "toolkit/embedded/EmbeddedFiles.h"
#include "toolkit/graphics/XpmImage.h"
#include "toolkit/layout/JsonReader.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The layouts and images the program holds, as its forms read them on every platform.
TEST(ProgramFiles, EveryLayoutIsAJsonObjectAndEveryImageDecodes) {
    const auto layouts = embedded::namesIn("layouts");
    // Asking for known names keeps the loop below from passing on an empty list.
    EXPECT_NE(std::find(layouts.begin(), layouts.end(), "TForm1.json"), layouts.end());
    EXPECT_NE(std::find(layouts.begin(), layouts.end(), "TAboutBox.json"), layouts.end());
    for (const std::string_view name : layouts) {
        const std::string path = "layouts/" + std::string(name);
        const std::string_view text = *embedded::find(path);
        EXPECT_EQ(text.find("@VANTEL_"), std::string_view::npos) << path;
        EXPECT_TRUE(toolkit::layout::readJson(text, path).isObject()) << path;
    }
    const auto images = embedded::namesIn("images");
    EXPECT_NE(std::find(images.begin(), images.end(), "column-glyph.xpm"), images.end());
    for (const std::string_view name : images) {
        const std::string path = "images/" + std::string(name);
        // The width is checked because decodeXpm accepts an image of 0 by 0 pixels.
        EXPECT_GT(graphics::decodeXpm(*embedded::find(path)).width, 0) << path;
    }
    EXPECT_FALSE(embedded::find("layouts/NoSuchLayout.json"));
    // A folder's own name finds nothing.
    EXPECT_FALSE(embedded::find("layouts"));
}

} // namespace
