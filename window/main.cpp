#include "toolkit/TApplication.h"
#include "window/Program.h"

#include <cstdlib>

// Takes no command line. An error that escapes the start-up is shown and ends the program with
// a failure status.
int main() {
    try {
        Application->Initialize();
        Unit1::createProgramForms();
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
