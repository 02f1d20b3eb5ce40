/*
 * Connects the toolkit's hooks to the tests: while recording is on, each error box is stored in a
 * shared list and the observer, if set, is run. The other hooks are passed straight on to the main
 * loop and the program end.
 */
#include "toolkit/core/ErrorBox.h"
#include "toolkit/core/MainLoop.h"
#include "toolkit/core/ProgramEnd.h"
#include "toolkit/testing/ErrorBoxRecording.h"
#include "toolkit/testing/TestSupport.h"

#include <utility>

// What the test support does alike on every backend.
namespace TestSupport {
namespace {

std::function<void()>& errorBoxObserver() {
    static std::function<void()> observer;
    return observer;
}

std::vector<ErrorBox>& recordedBoxes() {
    static std::vector<ErrorBox> boxes;
    return boxes;
}

} // namespace

namespace errorBoxRecording {

void start() {
    toolkit::errorBox::setRecorder([](const std::string& title, const std::string& message) {
        // Stored before the observer runs, so an observer that calls TakeErrorBoxes gets this box
        // too.
        recordedBoxes().push_back({title, message});
        if (errorBoxObserver()) {
            errorBoxObserver()();
        }
    });
}

void stop() {
    // Boxes already recorded and the observer are kept.
    toolkit::errorBox::setRecorder(nullptr);
}

} // namespace errorBoxRecording

void SetPumpObserver(std::function<void()> observer) {
    toolkit::mainLoop::setPumpObserver(std::move(observer));
}

void SetProgramEnd(std::function<void(int status)> recorder) {
    toolkit::programEnd::setRecorder(std::move(recorder));
}

std::vector<ErrorBox> TakeErrorBoxes() {
    // Leaves an empty list behind, so no box is returned twice.
    return std::exchange(recordedBoxes(), {});
}

void SetErrorBoxObserver(std::function<void()> observer) {
    errorBoxObserver() = std::move(observer);
}

} // namespace TestSupport
