#include "toolkit/TApplication.h"

#include "toolkit/TForm.h"
#include "toolkit/qt/ErrorBox.h"
#include "toolkit/qt/KeyRouter.h"
#include "toolkit/qt/MainLoop.h"
#include "toolkit/qt/ProgramEnd.h"
#include "toolkit/qt/TerminationWatch.h"
#include "toolkit/qt/Translation.h"
#include "toolkit/qt/WindowSystemStart.h"

#include <QApplication>
#include <cstdlib>
#include <ranges>

namespace {

TApplication application;

} // namespace

TApplication* Application = &application;

struct TApplication::State {
    // Qt keeps a reference to the count for the application's life.
    int argumentCount = 0;
    std::unique_ptr<QApplication> qt;
    toolkit::qt::KeyRouter keyRouter;
    std::string title;
    std::vector<TForm*> forms;
    std::unique_ptr<toolkit::qt::TerminationWatch> terminationWatch;
};

TApplication::TApplication() : state_(std::make_unique<State>()) {}

TApplication::~TApplication() {
    shutdown();
}

void TApplication::Initialize(int argc, char** argv) {
    if (QCoreApplication::instance()) {
        return;
    }
    state_->argumentCount = argc;
    state_->qt = toolkit::qt::openWindowSystem(state_->argumentCount, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    state_->qt->installEventFilter(&state_->keyRouter);
    toolkit::qt::translation::installForLocale();
    toolkit::qt::mainLoop::reset();
}

std::string TApplication::Title() const {
    return state_->title;
}

void TApplication::SetTitle(const std::string& title) {
    state_->title = title;
}

void TApplication::SetDesktopFileName(const std::string& name) {
    QGuiApplication::setDesktopFileName(QString::fromStdString(name));
}

void TApplication::adopt(TForm* form) {
    state_->forms.push_back(form);
}

TForm* TApplication::MainForm() const {
    return state_->forms.empty() ? nullptr : state_->forms.front();
}

void TApplication::Run() {
    if (TForm* main = MainForm(); main && !toolkit::qt::mainLoop::endRequested()) {
        main->Show();
        toolkit::qt::mainLoop::runUntil([] { return toolkit::qt::mainLoop::endRequested(); });
    }
    shutdown();
}

void TApplication::ProcessMessages() {
    toolkit::qt::mainLoop::pump();
}

void TApplication::ShowException(const std::exception& error) {
    toolkit::qt::errorBox::show(state_->title, error.what());
}

void TApplication::HoldTerminationSignals() {
    toolkit::qt::TerminationWatch::holdSignals();
}

void TApplication::CloseOnTerminationSignals() {
    if (toolkit::qt::TerminationWatch::heldSignalCame()) {
        toolkit::qt::programEnd::end(EXIT_SUCCESS);
        return;
    }
    state_->terminationWatch =
        std::make_unique<toolkit::qt::TerminationWatch>([this] { endOnTerminationSignal(); });
}

// A main form whose close already ran (the loop is only on its way out) is not closed again. An
// error box open now, such as that of a failed close, is a failure nobody will see.
void TApplication::endOnTerminationSignal() {
    const bool boxOpen = toolkit::qt::errorBox::anyOpen();
    const toolkit::qt::errorBox::ToStandardError errorsToTheTerminal;
    if (TForm* main = MainForm(); main && !toolkit::qt::mainLoop::endRequested()) {
        main->Close();
    }
    toolkit::qt::programEnd::end(boxOpen || errorsToTheTerminal.anyWritten() ? EXIT_FAILURE
                                                                             : EXIT_SUCCESS);
}

// The signals end the program through its forms, so they are watched no longer.
void TApplication::destroyForms() {
    state_->terminationWatch.reset();
    for (TForm* form : std::views::reverse(state_->forms)) {
        delete form;
    }
    state_->forms.clear();
    toolkit::qt::mainLoop::reset();
}

// The forms go before the window system they live in.
void TApplication::shutdown() {
    destroyForms();
    if (state_->qt) {
        state_->qt->removeEventFilter(&state_->keyRouter);
        state_->qt.reset();
    }
}
