#pragma once

#include <QObject>

namespace toolkit::qt {

// Sees every key press before its widget does and hands those aimed at a form's window to
// the form: menu shortcuts (hidden items too), Alt with a button's mnemonic, Enter for the
// default button, and nothing at all for a form behind a modal one. While a menu is open the
// keys are the menu's.
class KeyRouter : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override;
};

} // namespace toolkit::qt
