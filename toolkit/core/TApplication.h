#pragma once

#include "toolkit/core/Exception.h"

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

class TForm;

// The application object: owns every form, runs the message loop and shows errors.
class TApplication {
public:
    TApplication();
    ~TApplication();

    // Starts the window system with the program's command line, from which it takes its own
    // options; argv must outlive the application. When no graphical display can be opened, one
    // line on standard error says so and the program ends with a failure status.
    void Initialize(int argc, char** argv);
    std::string Title() const;
    void SetTitle(const std::string& title);
    // The name of the program's menu entry without ".desktop", by which docks and software
    // centres find its icon and name.
    void SetDesktopFileName(const std::string& name);

    // Creates a form owned by the application. `form` refers to the new instance before its
    // constructor runs, because constructors of forms may already draw through it. The first
    // form created is the main form. When the constructor throws, `form` is reset and the error
    // goes on to the caller.
    template <class T> void CreateForm(T*& form) {
        void* memory = ::operator new(sizeof(T));
        form = static_cast<T*>(memory);
        try {
            new (memory) T(this);
        } catch (...) {
            form = nullptr;
            ::operator delete(memory);
            throw;
        }
        adopt(form);
    }

    TForm* MainForm() const;

    // Shows the main form and dispatches messages until it closes; then destroys every form,
    // the last created first, and leaves the window system.
    void Run();
    // Dispatches every message waiting, painting included, then returns.
    void ProcessMessages();
    // The standard error box, titled with Title, showing the error's message.
    void ShowException(const std::exception& error);

    // Until CloseOnTerminationSignals, SIGTERM, SIGHUP and SIGINT wait: the program's first
    // call, so that a signal while it starts ends it by its own way.
    void HoldTerminationSignals();
    // From now on SIGTERM, SIGHUP and SIGINT (a kill, a closed terminal, the end of the desktop
    // session, Ctrl+C) close the main form as Close does, on the window's thread, wherever the
    // program is: inside a handler's message pump or with a modal form open; then the program
    // ends at once. An error shown meanwhile goes to standard error instead of a box, since
    // nobody may be there to click it, and makes the status a failure, as does an error box
    // still open when the signal comes. A second signal while it ends is ignored. A signal held
    // back since HoldTerminationSignals ends the program here, with success and nothing closed:
    // the start was not over, and what it would write is what it read.
    void CloseOnTerminationSignals();

private:
    friend struct TestSupportAccess;

    void adopt(TForm* form);
    void endOnTerminationSignal();
    void destroyForms();
    void shutdown();

    struct State;
    std::unique_ptr<State> state_;
};

extern TApplication* Application;
