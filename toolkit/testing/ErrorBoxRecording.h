#pragma once

// The test support's part that no backend needs to know: error boxes recorded instead of shown
// (TakeErrorBoxes, SetErrorBoxObserver), from Start to Finish.
namespace TestSupport::errorBoxRecording {

void start();
void stop();

} // namespace TestSupport::errorBoxRecording
