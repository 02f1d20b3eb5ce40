#pragma once

#include <QObject>

class QKeyEvent;
class QMenuBar;

namespace toolkit::qt {

// Sees every key press before its widget does and hands those aimed at a form's window to
// the form: menu shortcuts (hidden items too), Alt with a button's mnemonic, Enter for the
// default button, and nothing at all for a form behind a modal one. While a menu is open the
// keys are the menu's; Escape closes a menu of the menu bar and gives the keys back to the
// window, as choosing an item does.
class KeyRouter : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void closeMenuAndLeaveBar(QWidget& menu, QMenuBar& bar, const QKeyEvent& escape);

    // The keys sent on by the router itself go straight to their widget.
    bool passing_ = false;
};

} // namespace toolkit::qt
