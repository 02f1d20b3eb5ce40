/*
 * Builds and tears down the program's global forms and state around each test. The constructor
 * only clears the state, so a test can write its settings before startProgram reads them.
 */
#include "WindowFixture.h"

#include "about/Unit2.h"
#include "tests/support/FileBytes.h"
#include "toolkit/core/Sleep.h"
#include "window/GameState.h"
#include "window/Program.h"
#include "window/TForm1.h"

WindowTest::WindowTest()
    : clock_(std::make_unique<ScopedSleepClock>(
          [this](std::uint32_t milliseconds) { sleeps_.push_back(milliseconds); })) {
    resetModuleState();
}

// This body runs before the members are destroyed, so the forms go while the settings folder and
// the recording clock still stand.
WindowTest::~WindowTest() {
    TestSupport::SetPumpObserver({});
    TestSupport::DestroyAllForms();
    Unit1::Form1 = nullptr;
    Unit2::AboutBox = nullptr;
    TestSupport::TakeErrorBoxes();
}

void WindowTest::resetModuleState() {
    Unit1::Board = {};
    Unit1::ScoreVector = {};
    Unit1::GameOptions = {};
    Unit1::GameState = {};
    Unit1::History = {};
}

// The settings folder is kept, so the second start finds what the first one stored.
void WindowTest::restartProgram() {
    TestSupport::DestroyAllForms();
    Unit1::Form1 = nullptr;
    Unit2::AboutBox = nullptr;
    resetModuleState();
    startProgram();
}

void WindowTest::startProgram() {
    Unit1::createProgramForms();
    TestSupport::ShowForm(*Unit1::Form1);
}

std::filesystem::path WindowTest::registryFile() const {
    return settingsHome_.registryFile();
}

void WindowTest::writeRegistryFile(const std::string& bytes) const {
    writeFileAt(registryFile(), bytes);
}

std::string WindowTest::readRegistryFile() const {
    return readFileAt(registryFile());
}
