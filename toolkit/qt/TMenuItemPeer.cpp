#include "toolkit/qt/TMenuItemPeer.h"

#include "toolkit/TMenuItem.h"
#include "toolkit/qt/FormPeer.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/LayoutObject.h"
#include "toolkit/qt/QtText.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

const QString kSeparatorCaption = "-";

// A tab in a menu item's text puts the rest in the shortcut column, where the key's name is
// the user's own ("Strg+Z" in German, when Qt's translations are installed).
QString menuText(const QString& caption, const QKeySequence& shortcut) {
    return shortcut.isEmpty() ? caption
                              : caption + '\t' + shortcut.toString(QKeySequence::NativeText);
}

} // namespace

TMenuItemPeer::TMenuItemPeer(std::string name, toolkit::qt::FormPeer& form)
    : name_(std::move(name)), form_(form) {}

TMenuItemPeer::TMenuItemPeer(toolkit::qt::LayoutObject& layout, TMenuItemPeer& parent,
                             toolkit::qt::FormPeer& form)
    : TMenuItemPeer(layout.text("name").toStdString(), form) {
    const QString caption = layout.caption("Caption");
    const QString shortcut = layout.optionalText("ShortCut").value_or(QString());
    shortcut_ = QKeySequence::fromString(shortcut, QKeySequence::PortableText);
    if (shortcut_.count() > 1 || (shortcut_.isEmpty() != shortcut.isEmpty())) {
        layout.fail("'ShortCut' cannot be '" + shortcut.toStdString() + "'");
    }
    caption_ = toolkit::qt::toStdString(caption);
    shortcutText_ = toolkit::qt::toStdString(shortcut);
    QWidget& menu = parent.container();
    owner_ = &menu;
    // A separator is a line only: a separator with text would show as a titled section.
    const bool separator = caption == kSeparatorCaption;
    action_ = new QAction(separator ? QString() : menuText(caption, shortcut_), &menu);
    action_->setSeparator(separator);
    menu.addAction(action_);
    QObject::connect(action_, &QAction::triggered, [this] {
        showMark();
        choose();
    });
    setChecked(layout.boolean("Checked", false));
    setVisible(layout.boolean("Visible", true));
    setEnabled(layout.boolean("Enabled", true));
}

// Children go first (the form destroys its components in reverse order of creation), so the
// action and the submenu are still ours here.
TMenuItemPeer::~TMenuItemPeer() {
    delete submenu_;
    delete action_.data();
}

void TMenuItemPeer::setChecked(bool checked) {
    checked_ = checked;
    showMark();
}

void TMenuItemPeer::showMark() {
    if (action_) {
        action_->setCheckable(checked_);
        action_->setChecked(checked_);
    }
}

void TMenuItemPeer::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (action_) {
        action_->setEnabled(enabled);
    }
}

void TMenuItemPeer::setVisible(bool visible) {
    visible_ = visible;
    if (action_) {
        action_->setVisible(visible);
    }
}

void TMenuItemPeer::addChild(TMenuItem& child) {
    items_.push_back(&child);
}

QWidget& TMenuItemPeer::container() {
    if (!submenu_) {
        auto* menu = new QMenu(owner_);
        action_->setMenu(menu);
        submenu_ = menu;
    }
    return *submenu_;
}

void TMenuItemPeer::choose() {
    form_.dispatch([this] {
        if (enabled_ && item_->OnClick) {
            item_->OnClick(item_);
        }
    });
}

namespace toolkit::qt {

MainMenuPeer::MainMenuPeer(std::string name, FormPeer& form)
    : TMenuItemPeer(std::move(name), form), menuBar_(new QMenuBar(&form.window())) {
    menuBar_->setNativeMenuBar(false);
    menuBar_->hide();
}

MainMenuPeer::~MainMenuPeer() {
    delete menuBar_.data();
}

QWidget& MainMenuPeer::container() {
    return *menuBar_;
}

} // namespace toolkit::qt
