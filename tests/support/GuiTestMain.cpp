#include "toolkit/testing/TestSupport.h"

#include <gtest/gtest.h>

// The test programs that drive forms: one application object for the whole program, error
// boxes recorded instead of shown, and the window system left before the program ends.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    TestSupport::Start();
    const int result = RUN_ALL_TESTS();
    TestSupport::Finish();
    return result;
}
