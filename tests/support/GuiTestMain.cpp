#include "toolkit/testing/TestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>

// The test programs that drive forms: one application object for the whole program, error
// boxes recorded instead of shown, and the window system left before the program ends.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
#ifndef _WIN32
    // Listing the tests at build time starts the application too, without ctest's environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
#endif
    TestSupport::Start();
    const int result = RUN_ALL_TESTS();
    TestSupport::Finish();
    return result;
}
