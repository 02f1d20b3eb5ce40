#include "WindowFixture.h"

#include "about/Unit2.h"
#include "tests/support/FileBytes.h"
#include "toolkit/core/Sleep.h"
#include "window/GameState.h"
#include "window/Program.h"
#include "window/TForm1.h"

#include <cstdlib>

namespace {

std::filesystem::path freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantel-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    return pattern;
}

std::optional<std::string> environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

} // namespace

WindowTest::WindowTest()
    : configHome_(freshFolder()), previousConfigHome_(environmentValue("XDG_CONFIG_HOME")),
      clock_(std::make_unique<ScopedSleepClock>(
          [this](std::uint32_t milliseconds) { sleeps_.push_back(milliseconds); })) {
    setenv("XDG_CONFIG_HOME", configHome_.c_str(), 1);
    resetModuleState();
}

WindowTest::~WindowTest() {
    TestSupport::SetPumpObserver({});
    TestSupport::DestroyAllForms();
    Unit1::Form1 = nullptr;
    Unit2::AboutBox = nullptr;
    TestSupport::TakeErrorBoxes();
    if (previousConfigHome_) {
        setenv("XDG_CONFIG_HOME", previousConfigHome_->c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
    std::filesystem::remove_all(configHome_);
}

void WindowTest::resetModuleState() {
    Unit1::Board = {};
    Unit1::ScoreVector = {};
    Unit1::GameOptions = {};
    Unit1::GameState = {};
    Unit1::History = {};
}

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
    return configHome_ / "vantel" / "registry.reg";
}

void WindowTest::writeRegistryFile(const std::string& bytes) const {
    writeFileAt(registryFile(), bytes);
}

std::string WindowTest::readRegistryFile() const {
    return readFileAt(registryFile());
}
