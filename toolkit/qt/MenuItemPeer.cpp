#include "toolkit/qt/MenuItemPeer.h"

#include "toolkit/core/TMenuItem.h"
#include "toolkit/qt/FormPeer.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/QtText.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace toolkit::qt {
namespace {

const QString kSeparatorCaption = "-";

// A tab in a menu item's text puts the rest in the shortcut column, where the key's name is
// the user's own ("Strg+Z" in German, when Qt's translations are installed).
QString menuText(const QString& caption, const QKeySequence& shortcut) {
    return shortcut.isEmpty() ? caption
                              : caption + '\t' + shortcut.toString(QKeySequence::NativeText);
}

} // namespace

MenuItemPeer::MenuItemPeer(std::string name, FormPeer& form)
    : name_(std::move(name)), form_(form) {}

MenuItemPeer::MenuItemPeer(const layout::MenuItemSpec& design, MenuItemPeer& parent, FormPeer& form)
    : MenuItemPeer(design.name, form) {
    const QString caption = toQString(design.caption);
    shortcut_ =
        QKeySequence::fromString(toQString(design.shortcutText), QKeySequence::PortableText);
    caption_ = design.caption;
    shortcutText_ = design.shortcutText;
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
    setChecked(design.checked);
    setVisible(design.visible);
    setEnabled(design.enabled);
}

// Children go first (the form destroys its components in reverse order of creation), so the
// action and the submenu are still ours here.
MenuItemPeer::~MenuItemPeer() {
    delete submenu_;
    delete action_.data();
}

void MenuItemPeer::setChecked(bool checked) {
    checked_ = checked;
    showMark();
}

void MenuItemPeer::showMark() {
    if (action_) {
        action_->setCheckable(checked_);
        action_->setChecked(checked_);
    }
}

void MenuItemPeer::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (action_) {
        action_->setEnabled(enabled);
    }
}

void MenuItemPeer::setVisible(bool visible) {
    visible_ = visible;
    if (action_) {
        action_->setVisible(visible);
    }
}

void MenuItemPeer::addChild(TMenuItem& child) {
    items_.push_back(&child);
}

QWidget& MenuItemPeer::container() {
    if (!submenu_) {
        auto* menu = new QMenu(owner_);
        action_->setMenu(menu);
        submenu_ = menu;
    }
    return *submenu_;
}

void MenuItemPeer::choose() {
    form_.dispatch([this] {
        if (enabled_ && item_->OnClick) {
            item_->OnClick(item_);
        }
    });
}

MainMenuPeer::MainMenuPeer(std::string name, FormPeer& form)
    : MenuItemPeer(std::move(name), form), menuBar_(new QMenuBar(&form.window())) {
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
