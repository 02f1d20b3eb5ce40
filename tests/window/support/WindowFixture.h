#pragma once

#include "SettingsHome.h"
#include "toolkit/testing/TestSupport.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

class ScopedSleepClock;

// Starts the real program's forms offscreen for each test, with a settings folder of its own
// and a clock behind Sleep that only records, so that whole games run in milliseconds.
class WindowTest : public testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    // Creates the main window and the about box as the entry point does and shows the main
    // window. Tests of the settings write the registry file first.
    void startProgram();
    // What a restart does to the program's state: the forms go, the module state starts afresh.
    void restartProgram();

    std::filesystem::path registryFile() const;
    void writeRegistryFile(const std::string& bytes) const;
    std::string readRegistryFile() const;

    // Every pause that Sleep was asked for, in order.
    const std::vector<std::uint32_t>& sleeps() const { return sleeps_; }

private:
    static void resetModuleState();

    SettingsHome settingsHome_;
    std::vector<std::uint32_t> sleeps_;
    std::unique_ptr<ScopedSleepClock> clock_;
};

// The same with the program already started.
class StartedWindowTest : public WindowTest {
protected:
    StartedWindowTest() { startProgram(); }
};
