#include "toolkit/core/TApplication.h"

#include "toolkit/backend/WindowSystem.h"
#include "toolkit/core/ErrorBox.h"
#include "toolkit/core/MainLoop.h"
#include "toolkit/core/TForm.h"

#include <cstdlib>
#include <ranges>

namespace {

TApplication application;

} // namespace

TApplication* Application = &application;

struct TApplication::State {
    std::unique_ptr<toolkit::backend::WindowSystem> windowSystem;
    std::string title;
    std::vector<TForm*> forms;
    std::unique_ptr<toolkit::backend::TerminationWatch> terminationWatch;
};

TApplication::TApplication() : state_(std::make_unique<State>()) {}

TApplication::~TApplication() {
    shutdown();
}

void TApplication::Initialize(int argc, char** argv) {
    if (state_->windowSystem) {
        return;
    }
    state_->windowSystem = toolkit::backend::openWindowSystem(argc, argv);
    toolkit::mainLoop::reset();
}

std::string TApplication::Title() const {
    return state_->title;
}

void TApplication::SetTitle(const std::string& title) {
    state_->title = title;
}

void TApplication::SetDesktopFileName(const std::string& name) {
    toolkit::backend::setDesktopFileName(name);
}

void TApplication::adopt(TForm* form) {
    state_->forms.push_back(form);
}

TForm* TApplication::MainForm() const {
    return state_->forms.empty() ? nullptr : state_->forms.front();
}

void TApplication::Run() {
    if (TForm* main = MainForm(); main && !toolkit::mainLoop::endRequested()) {
        main->Show();
        toolkit::mainLoop::runUntil([] { return toolkit::mainLoop::endRequested(); });
    }
    shutdown();
}

void TApplication::ProcessMessages() {
    toolkit::mainLoop::pump();
}

void TApplication::ShowException(const std::exception& error) {
    toolkit::errorBox::show(state_->title, error.what());
}

void TApplication::HoldTerminationSignals() {
    toolkit::backend::holdTerminationRequests();
}

void TApplication::CloseOnTerminationSignals() {
    if (toolkit::backend::heldTerminationRequestCame()) {
        toolkit::backend::endProgram(EXIT_SUCCESS);
        return;
    }
    state_->terminationWatch =
        toolkit::backend::watchTermination([this] { endOnTerminationSignal(); });
}

// A main form whose close already ran (the loop is only on its way out) is not closed again. An
// error box open now, such as that of a failed close, is a failure nobody will see.
void TApplication::endOnTerminationSignal() {
    const bool boxOpen = toolkit::errorBox::anyOpen();
    const toolkit::errorBox::ToStandardError errorsToTheTerminal;
    if (TForm* main = MainForm(); main && !toolkit::mainLoop::endRequested()) {
        main->Close();
    }
    toolkit::backend::endProgram(boxOpen || errorsToTheTerminal.anyWritten() ? EXIT_FAILURE
                                                                             : EXIT_SUCCESS);
}

// The signals end the program through its forms, so they are watched no longer.
void TApplication::destroyForms() {
    state_->terminationWatch.reset();
    for (TForm* form : std::views::reverse(state_->forms)) {
        delete form;
    }
    state_->forms.clear();
    toolkit::mainLoop::reset();
}

// The forms go before the window system they live in.
void TApplication::shutdown() {
    destroyForms();
    state_->windowSystem.reset();
}
