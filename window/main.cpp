#include "about/Unit2.h"
#include "toolkit/TApplication.h"
#include "window/TForm1.h"

#include <cstdlib>

int main() {
    try {
        Application->Initialize();
        Application->SetTitle("Vantel");
        Application->CreateForm(Unit1::Form1);
        Application->CreateForm(Unit2::AboutBox);
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
