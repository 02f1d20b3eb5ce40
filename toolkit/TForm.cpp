/*
 * A form's peer is loaded from its layout, and the methods pass each request on to that peer, its
 * window or its contents. The connect methods bind the program's events to handlers by name.
 * Destruction takes the form out of modality before it detaches the peer.
 */
#include "toolkit/TForm.h"

#include "toolkit/qt/FormPeer.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/Modality.h"

namespace {

toolkit::qt::FormPeer& peerOf(const TForm& form) {
    return static_cast<toolkit::qt::FormPeer&>(form.Peer());
}

} // namespace

// The application argument is ignored; a form enters the application's list through
// TApplication::adopt.
TForm::TForm(TApplication*, std::string_view layout)
    : TControl(toolkit::qt::FormPeer::load(layout)) {}

// Both steps run in this body because the peer is still alive here; the TControl base destroys it
// afterwards.
TForm::~TForm() {
    toolkit::qt::modality::leave(*this);
    peerOf(*this).detach();
}

std::string TForm::Caption() const {
    return peerOf(*this).caption();
}

int TForm::ClientWidth() const {
    return peerOf(*this).clientSize().width();
}

int TForm::ClientHeight() const {
    return peerOf(*this).clientSize().height();
}

void TForm::Close() {
    peerOf(*this).window().close();
}

TModalResult TForm::ShowModal() {
    return peerOf(*this).showModal();
}

TObject* TForm::findObject(std::string_view name) const {
    return peerOf(*this).contents().find(name);
}

void TForm::connectNotify(std::string_view handler, TNotifyEvent event) {
    peerOf(*this).contents().connect(handler, event, Name());
}

void TForm::connectClose(std::string_view handler, TCloseEvent event) {
    peerOf(*this).connectClose(handler, std::move(event));
}

void TForm::connectKey(std::string_view handler, TKeyEvent event) {
    peerOf(*this).connectKey(handler, std::move(event));
}
