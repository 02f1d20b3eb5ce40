#include "toolkit/core/TApplication.h"
#include "window/CommandLine.h"
#include "window/Program.h"

#include <cstdlib>
#include <span>

// The program's own options are answered first, without the window system; the rest of the
// command line goes to it. An error that escapes the start-up is shown and ends the program
// with a failure status. Once the forms are there, a kill or the end of the session closes the
// main window, which stores the settings, before the program ends; one that comes before ends
// the start as soon as the forms are there, writing nothing.
int main(int argc, char* argv[]) {
    Application->HoldTerminationSignals();
    const std::span<char* const> arguments(argv, static_cast<std::size_t>(argc));
    if (const auto status = Unit1::answerCommandLine(arguments)) {
        return *status;
    }
    try {
        Application->Initialize(argc, argv);
        Unit1::createProgramForms();
        Application->CloseOnTerminationSignals();
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
