#pragma once

#include "toolkit/core/TApplication.h"

// The application's private side that each backend's test support reaches: destroying the
// forms, leaving the window system.
struct TestSupportAccess {
    static void destroyForms() { Application->destroyForms(); }
    static void shutdown() { Application->shutdown(); }
};
