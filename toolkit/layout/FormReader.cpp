/*
 * Turns a layout's root object into a FormSpec. readForm passes the same LayoutObject to one
 * helper each for border, font, icon and position, and reads the remaining properties itself.
 * Optional properties get their defaults here, so the builder and the backend see a filled spec.
 */
#include "toolkit/layout/FormReader.h"

#include "toolkit/layout/ComponentReader.h"
#include "toolkit/layout/LayoutFiles.h"
#include "toolkit/layout/LayoutObject.h"

namespace toolkit::layout {
namespace {

// The program's icon, as its window shows it.
constexpr std::string_view kProgramIcon = "MAINICON";
// Largest first, the order that FormSpec::icon asks for.
const std::vector<std::string> kProgramIconImages{":/images/mainicon-32.xpm",
                                                  ":/images/mainicon-16.xpm"};

enum class Position { designed, defaultPosOnly };

void readBorder(LayoutObject& layout, FormSpec& form) {
    form.borderStyle = layout.choice<BorderStyle>(
        "BorderStyle", {{"bsSingle", BorderStyle::single}, {"bsDialog", BorderStyle::dialog}},
        BorderStyle::single);
    const std::vector<std::string> icons =
        layout.has("BorderIcons") ? layout.texts("BorderIcons")
                                  : std::vector<std::string>{"biSystemMenu", "biMinimize"};
    // Both flags start as true in FormSpec, so they are cleared first; an empty "BorderIcons" list
    // leaves the form with neither.
    form.systemMenu = false;
    form.minimizeBox = false;
    // The border style must be known before this loop, as biMinimize depends on it: a bsDialog
    // form listing biSystemMenu and biMinimize ends with only the system menu. biMaximize is
    // accepted but has no effect.
    for (const std::string& icon : icons) {
        if (icon == "biSystemMenu") {
            form.systemMenu = true;
        } else if (icon == "biMinimize") {
            // A dialog's frame has no minimize box.
            form.minimizeBox = form.borderStyle == BorderStyle::single;
        } else if (icon != "biMaximize") {
            layout.fail("'BorderIcons' cannot hold '" + icon + "'");
        }
    }
}

FontSpec readFont(LayoutObject& layout) {
    // pixelSized is the reverse of "Scaled": without that property Scaled counts as true, and the
    // window system scales the points. A "Font" object then overrides this base.
    const FontSpec base{"MS Sans Serif", 8, !layout.boolean("Scaled", true)};
    std::optional<LayoutObject> font = layout.optionalObject("Font");
    return font ? fontOverriddenBy(base, *font) : base;
}

void readIcon(LayoutObject& layout, FormSpec& form) {
    const std::optional<std::string> name = layout.optionalText("Icon");
    if (!name) {
        return;
    }
    form.iconName = *name;
    // The program's icon stands for two images; any other name is itself the path of a single
    // picture.
    const std::vector<std::string> files =
        *name == kProgramIcon ? kProgramIconImages : std::vector<std::string>{*name};
    for (const std::string& file : files) {
        form.icon.push_back(readPicture(file, "icon", layout));
    }
}

std::optional<Point> readPosition(LayoutObject& layout) {
    const Position position = layout.choice<Position>(
        "Position",
        {{"poDesigned", Position::designed}, {"poDefaultPosOnly", Position::defaultPosOnly}},
        Position::designed);
    // Both are read whichever position is chosen, a missing one counting as 0; with
    // poDefaultPosOnly they are dropped.
    const Point designed{layout.optionalInteger("Left").value_or(0),
                         layout.optionalInteger("Top").value_or(0)};
    if (position == Position::designed) {
        return designed;
    }
    return std::nullopt;
}

} // namespace

FormSpec readForm(LayoutObject& layout) {
    FormSpec form;
    form.name = layout.text("name");
    layout.text("class");
    readBorder(layout, form);
    form.font = readFont(layout);
    form.caption = layout.optionalCaption("Caption").value_or(std::string());
    readIcon(layout, form);
    form.position = readPosition(layout);
    form.closeHandler = layout.optionalText("OnClose").value_or(std::string());
    form.keyDownHandler = layout.optionalText("OnKeyDown").value_or(std::string());
    form.keyPreview = layout.boolean("KeyPreview", false);
    form.clientSize = Size{layout.integer("ClientWidth"), layout.integer("ClientHeight")};
    return form;
}

} // namespace toolkit::layout
