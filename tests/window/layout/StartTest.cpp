/*
 * Checks that a started window is showing, with Panel1 visible, Label1 hidden and every column
 * button enabled.
 */
#include "WindowFixture.h"
#include "window/TForm1.h"

using Unit1::Form1;

TEST_F(StartedWindowTest, OpensWithTheButtonRowEnabled) {
    EXPECT_TRUE(TestSupport::IsShowing(*Form1));
    EXPECT_TRUE(Form1->Panel1->Visible());
    EXPECT_FALSE(Form1->Label1->Visible());
    for (TBitBtn* button : Form1->columnButtons()) {
        EXPECT_TRUE(button->Enabled());
    }
}
