/*
 * Checks that drawing on an image's canvas reaches the window when messages are next processed,
 * not before, and that resizing the bitmap leaves the control's size alone.
 */
#include "TestForms.h"
#include "toolkit/graphics/TBitmap.h"
#include "toolkit/graphics/TCanvas.h"

TEST_F(WidgetsTest, ThePictureShowsTheBitmapAtTheNextPump) {
    constexpr std::uint32_t kRed = 0xFFFF0000;
    TCanvas* canvas = main->Image1->Canvas();
    EXPECT_EQ(main->Image1->Bitmap()->Width(), 280);
    EXPECT_EQ(main->Image1->Bitmap()->Height(), 240);
    Application->ProcessMessages();
    canvas->Brush.Color = clRed;
    canvas->Rectangle(0, 0, 280, 240);
    EXPECT_NE(TestSupport::ClientPixel(*main, 8 + 10, 46 + 10), kRed);
    Application->ProcessMessages();
    EXPECT_EQ(TestSupport::ClientPixel(*main, 8 + 10, 46 + 10), kRed);
    // Rectangle leaves out its right and bottom coordinates, so its black outline ends at 279,
    // 239.
    EXPECT_EQ(TestSupport::ClientPixel(*main, 8 + 279, 46 + 239), 0xFF000000);

    main->Image1->Bitmap()->SetWidth(560);
    EXPECT_EQ(main->Image1->Width(), 280);
    EXPECT_EQ(main->Image1->Bitmap()->Width(), 560);
}
