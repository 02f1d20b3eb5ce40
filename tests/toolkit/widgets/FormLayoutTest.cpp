/*
 * Checks what becomes of a form's layout once it is loaded: sizes, fonts, frames, components found
 * by name, and the errors of a faulty layout. The fixture supplies main and dialog. A test that
 * needs another layout puts its name in AnyForm::layout, which must happen before
 * Application->CreateForm builds the form.
 */
#include "TestForms.h"

using TestSupport::ClientSize;
using TestSupport::ControlGeometry;
using TestSupport::FontPixels;
using TestSupport::Rect;
using TestSupport::Size;

TEST_F(WidgetsTest, BuildsTheClientAreaAndItsControlsFromTheLayout) {
    EXPECT_EQ(ClientSize(*main), (Size{296, 310}));
    // Width and Height add a fixed 8 and 46 to the client area, 296 + 8 and 310 + 46. The frame of
    // the real window is a different measure, which OuterSize gives.
    EXPECT_EQ(main->Width(), 304);
    EXPECT_EQ(main->Height(), 356);
    EXPECT_EQ(main->Caption(), "Widgets");
    EXPECT_EQ(ControlGeometry(*main->Image1), (Rect{8, 46, 280, 240}));
    EXPECT_EQ(ControlGeometry(*main->BitBtn2), (Rect{8 + 43, 2 + 2, 34, 35}));
    // The status bar ends where the client area does: 291 + 19 = 310.
    EXPECT_EQ(ControlGeometry(*main->StatusBar1), (Rect{0, 291, 296, 19}));
    EXPECT_EQ(FontPixels(*main->BitBtn1), 11);
    EXPECT_EQ(FontPixels(*main->Label1), 24);
    EXPECT_EQ(main->Label1->Font()->Size(), 18);
    // The menu bar lies above the client area, inside the window.
    EXPECT_GT(TestSupport::OuterSize(*main).height - TestSupport::OuterSize(*main).width,
              310 - 296);
    EXPECT_EQ(TestSupport::FrameOf(*main), (TestSupport::Frame{true, false, true, false}));
    EXPECT_EQ(TestSupport::FrameOf(*dialog), (TestSupport::Frame{false, false, true, false}));
}

TEST_F(WidgetsTest, OuterSizeMapsToTheClientAreaBothWays) {
    struct Case {
        int outerWidth, outerHeight;
        Size client;
        Rect statusBar;
    };
    // The first case enlarges the window: 584 - 8 = 576 and 590 - 46 = 544, with the status bar
    // moving down to 544 - 19 = 525. The second goes back to the layout's own size, so shrinking
    // is covered too.
    const Case cases[] = {{584, 590, {576, 544}, {0, 525, 576, 19}},
                          {304, 356, {296, 310}, {0, 291, 296, 19}}};
    // What the real window adds around its client area, taken while that area still has the
    // layout's 296 by 310. It must stay the same through the resizing below.
    const Size frame{TestSupport::OuterSize(*main).width - 296,
                     TestSupport::OuterSize(*main).height - 310};
    for (const Case& c : cases) {
        main->SetHeight(c.outerHeight);
        main->SetWidth(c.outerWidth);
        EXPECT_EQ(ClientSize(*main), c.client);
        EXPECT_EQ(main->Width(), c.outerWidth);
        EXPECT_EQ(main->Height(), c.outerHeight);
        EXPECT_EQ(ControlGeometry(*main->StatusBar1), c.statusBar);
        // The fixed size follows: the old limits do not clamp the window.
        EXPECT_EQ(TestSupport::OuterSize(*main),
                  (Size{c.client.width + frame.width, c.client.height + frame.height}));
        EXPECT_FALSE(TestSupport::FrameOf(*main).resizable);
    }
}

TEST_F(WidgetsTest, FontSizesInPointsShowAsPixelsAtTheDesignDensity) {
    // The design density is 96 pixels to the inch and a point is 1/72 inch: 8 * 96 / 72 = 10.67,
    // rounded to 11, while 18 and 24 points come out even at 24 and 32.
    const std::pair<int, int> pointsToPixels[] = {{8, 11}, {18, 24}, {24, 32}};
    for (const auto& [points, pixels] : pointsToPixels) {
        main->BitBtn1->Font()->SetSize(points);
        EXPECT_EQ(main->BitBtn1->Font()->Size(), points);
        EXPECT_EQ(FontPixels(*main->BitBtn1), pixels) << points << " pt";
    }
}

TEST_F(WidgetsTest, LayoutErrorsNameTheirCause) {
    const std::pair<const char*, const char*> cases[] = {
        {"UnknownClass", "unknown class 'TEdit'"},
        {"UnknownProperty", "unknown property 'Colour'"},
        {"UnknownChoice", "'BorderStyle' cannot be 'bsSizeToolWin'"},
        {"NoSuchLayout", "missing"},
    };
    for (const auto& [layout, problem] : cases) {
        AnyForm::layout = layout;
        AnyForm* form = nullptr;
        try {
            Application->CreateForm(form);
            ADD_FAILURE() << layout << " loaded";
        } catch (const Exception& error) {
            EXPECT_NE(error.Message().find(problem), std::string::npos) << error.Message();
        }
        // When loading fails, the caller's pointer must stay null rather than point to a
        // half-built form.
        EXPECT_EQ(form, nullptr);
    }
}

TEST_F(WidgetsTest, AHandlerNamedInTheLayoutMustBeConnectedBeforeShowing) {
    AnyForm::layout = "Unconnected";
    AnyForm* form = nullptr;
    // Loading succeeds although the handler is not connected; only showing the form fails, and it
    // must fail before the window appears.
    Application->CreateForm(form);
    EXPECT_THROW(form->Show(), Exception);
    EXPECT_FALSE(TestSupport::IsShowing(*form));
    EXPECT_THROW(form->ShowModal(), Exception);
    EXPECT_FALSE(TestSupport::IsShowing(*form));
}

TEST_F(WidgetsTest, LooksUpComponentsByNameAndClass) {
    EXPECT_EQ(main->FindComponent<TControl>("BitBtn1"), main->BitBtn1);
    // The name alone is not enough: BitBtn1 is found as a TControl, which it derives from, but
    // asking for it as a TLabel throws.
    EXPECT_THROW(main->FindComponent<TLabel>("BitBtn1"), Exception);
    EXPECT_THROW(main->FindComponent<TControl>("Nothing"), Exception);
}

TEST_F(WidgetsTest, TheGameWindowLayoutLoads) {
    AnyForm::layout = "TForm1";
    AnyForm* form = nullptr;
    // The form is created but not shown, so handlers named in its layout need not be connected
    // here.
    Application->CreateForm(form);
    EXPECT_EQ(ClientSize(*form), (Size{296, 310}));
    EXPECT_EQ(ControlGeometry(*form->FindComponent<TControl>("StatusBar1")),
              (Rect{0, 291, 296, 19}));
    EXPECT_EQ(ControlGeometry(*form->FindComponent<TControl>("BitBtn7")),
              (Rect{8 + 243, 4, 34, 35}));
    EXPECT_EQ(form->FindComponent<TBitBtn>("BitBtn3")->Layout(), blGlyphBottom);
    EXPECT_FALSE(form->FindComponent<TMenuItem>("debug1")->Visible());
    // Being hidden does not cost the menu item its shortcut.
    EXPECT_EQ(form->FindComponent<TMenuItem>("debug1")->ShortCut(), "F12");
}
