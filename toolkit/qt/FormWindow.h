#pragma once

#include <QWidget>

namespace toolkit::qt {

class FormPeer;

// The top-level window of a form: a menu bar (when the form has one) above the client area.
// A close request goes to the form, which decides.
class FormWindow : public QWidget {
public:
    explicit FormWindow(Qt::WindowFlags flags);

    void setPeer(FormPeer* peer) { peer_ = peer; }
    FormPeer* peer() const { return peer_; }

    // The form of the window that holds `widget`, or null outside the toolkit's forms.
    static FormPeer* formOf(const QWidget& widget);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    FormPeer* peer_ = nullptr;
};

} // namespace toolkit::qt
