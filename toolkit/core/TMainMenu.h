#pragma once

#include "toolkit/core/TMenuItem.h"

// The menu bar of a form; its items are the menu-bar entries.
class TMainMenu : public TMenuItem {
public:
    using TMenuItem::TMenuItem;
};
