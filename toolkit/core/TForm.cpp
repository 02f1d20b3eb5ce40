/*
 * Builds a form's peer from its layout, then passes window actions, component lookups and handler
 * bindings to that peer. The peer is owned by the TControl base and reached here as a TFormPeer.
 */
#include "toolkit/core/TForm.h"

#include "toolkit/backend/TControlPeer.h"
#include "toolkit/backend/TFormPeer.h"
#include "toolkit/layout/FormBuilder.h"

namespace {

TFormPeer& peerOf(const TForm& form) {
    return classPeerOf<TFormPeer>(form);
}

} // namespace

// The application pointer is not used here; CreateForm hands over the form once its constructor
// has returned.
TForm::TForm(TApplication*, std::string_view layout)
    : TControl(toolkit::layout::loadForm(layout)) {}

// Detaches while the peer still exists: the TControl base destroys it after this body.
TForm::~TForm() {
    peerOf(*this).detach();
}

std::string TForm::Caption() const {
    return peerOf(*this).caption();
}

int TForm::ClientWidth() const {
    return peerOf(*this).clientSize().width;
}

int TForm::ClientHeight() const {
    return peerOf(*this).clientSize().height;
}

void TForm::Close() {
    peerOf(*this).close();
}

TModalResult TForm::ShowModal() {
    return peerOf(*this).showModal();
}

TObject* TForm::findObject(std::string_view name) const {
    return peerOf(*this).find(name);
}

void TForm::connectNotify(std::string_view handler, TNotifyEvent event) {
    peerOf(*this).connect(handler, std::move(event));
}

void TForm::connectClose(std::string_view handler, TCloseEvent event) {
    peerOf(*this).connectClose(handler, std::move(event));
}

void TForm::connectKey(std::string_view handler, TKeyEvent event) {
    peerOf(*this).connectKey(handler, std::move(event));
}
