#pragma once

#include "toolkit/backend/Geometry.h"
#include "toolkit/core/TBitBtn.h"
#include "toolkit/core/TForm.h"
#include "toolkit/core/TKeys.h"
#include "toolkit/graphics/Picture.h"

#include <optional>
#include <string>
#include <vector>

class TControlPeer;

// What the form builder reads from a layout, in the terms a backend makes its window-system
// objects from. Every text is UTF-8; captions are already in the user's language.
namespace toolkit::layout {

// The font a control shows: the family, the size in points and whether the form keeps pixel
// sizes at the design density (96 pixels to the inch) or lets the window system scale points.
struct FontSpec {
    std::string family;
    int points = 8;
    bool pixelSized = true;
    bool operator==(const FontSpec&) const = default;
};

// One picture as drawn for several screen densities: the base image and, for the scales a
// screen of the machine needs, the same picture drawn at `scale` device pixels to the pixel
// (exactly `scale` times the base's size).
struct ScaledPicture {
    struct Drawn {
        int scale;
        graphics::Picture picture;
    };
    graphics::Picture base;
    // By growing scale.
    std::vector<Drawn> denser;
};

// What every control has. `parent` is the panel the control lies on, or null for the form's
// client area; the geometry is in pixels within the parent.
struct ControlSpec {
    std::string name;
    TControlPeer* parent = nullptr;
    Rect geometry;
    bool visible = true;
    bool enabled = true;
    FontSpec font;
};

enum class HorizontalAlignment { left, centre, right };
enum class VerticalAlignment { top, centre, bottom };

// Plain text (never rich text) placed in its box; with autoSize the box fits the text, and
// with wordWrap the lines break at the box's width, the height then following the text.
struct LabelSpec {
    std::string caption;
    HorizontalAlignment alignment = HorizontalAlignment::left;
    VerticalAlignment layout = VerticalAlignment::top;
    bool autoSize = true;
    bool wordWrap = false;
};

// A push button. The caption's "&" marks its mnemonic (Alt with the letter presses it);
// Enter presses the default button, Escape the cancel one; pressing it ends the modal showing
// of its form with `modalResult`, after its OnClick, unless that is mrNone.
struct ButtonSpec {
    std::string caption;
    bool isDefault = false;
    bool isCancel = false;
    TModalResult modalResult = mrNone;
};

// A button with a glyph beside its caption. The glyph has its own image while the button is
// disabled.
struct GlyphButtonSpec {
    struct Glyph {
        ScaledPicture enabled;
        ScaledPicture disabled;
    };
    std::string caption;
    std::optional<Glyph> glyph;
    TButtonLayout layout = blGlyphLeft;
};

enum class Bevel { none, lowered, raised };

// A panel showing its parent's background inside its bevels, with controls on it.
struct PanelSpec {
    Bevel outer = Bevel::raised;
    Bevel inner = Bevel::none;
    std::string caption;
};

// A status bar docked to the bottom of the client area, showing one text in a sunken panel.
struct StatusBarSpec {
    std::string simpleText;
    bool sizeGrip = true;
};

// A picture control: a bitmap the program draws on (TImagePeer::bitmap), or a fixed picture at
// its own size from the top-left corner, or in the middle of the box when centred.
struct ImageSpec {
    std::optional<graphics::Picture> picture;
    bool centred = false;
};

// A key with its modifiers, as a menu item's shortcut: the program's virtual-key code.
struct Shortcut {
    WORD key = 0;
    TShiftState shift = 0;
    bool operator==(const Shortcut&) const = default;
};

// An item of a menu. The caption "-" makes a separator line; `shortcutText` is the layout's
// own ("Ctrl+Shift+Z", "F2"; empty for none), `shortcut` the same key.
struct MenuItemSpec {
    std::string name;
    std::string caption;
    std::string shortcutText;
    std::optional<Shortcut> shortcut;
    bool checked = false;
    bool visible = true;
    bool enabled = true;
};

enum class BorderStyle { single, dialog };

// A form's window. Its outer size is the client size with the frame the layouts were designed
// with (see TForm); `position` is the outer top-left corner on the screen, or none to let the
// window system place it. `icon` holds the images of the window's icon, the largest first;
// "MAINICON" names the program's own icon.
struct FormSpec {
    std::string name;
    std::string caption;
    BorderStyle borderStyle = BorderStyle::single;
    bool systemMenu = true;
    bool minimizeBox = true;
    FontSpec font;
    std::string iconName;
    std::vector<graphics::Picture> icon;
    std::optional<Point> position;
    Size clientSize;
    // The handlers the layout names for the form's close and, with keyPreview, for the keys
    // the form sees before its controls; empty for none.
    std::string closeHandler;
    std::string keyDownHandler;
    bool keyPreview = false;
};

} // namespace toolkit::layout
