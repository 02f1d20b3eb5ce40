/*
 * Turns a menu tree and the help window into plain text and lists that tests can compare; the
 * pointers returned belong to the menu and last only as long as its items.
 */
#include "HelpText.h"

#include "dialogs/HelpBox.h"
#include "dialogs/Showing.h"
#include "toolkit/core/TMenuItem.h"

namespace {

void collectCommands(const TMenuItem& menu, std::vector<const TMenuItem*>& commands) {
    for (const TMenuItem* item : menu.Items()) {
        if (item->Items().empty() && item->Visible() && item->Caption() != "-") {
            commands.push_back(item);
        }
        // Descending before the next sibling keeps menu order.
        collectCommands(*item, commands);
    }
}

} // namespace

std::vector<const TMenuItem*> shownCommands(const TMenuItem& menu) {
    std::vector<const TMenuItem*> commands;
    collectCommands(menu, commands);
    return commands;
}

std::string plainCaption(std::string caption) {
    std::erase(caption, '&');
    // Just this exact ending is cut: "&Options ..." becomes "Options", but "Options..." keeps its
    // dots.
    constexpr std::string_view dialogDots = " ...";
    if (caption.ends_with(dialogDots)) {
        caption.resize(caption.size() - dialogDots.size());
    }
    return caption;
}

std::string helpText() {
    std::string text;
    for (const TLabel* paragraph : Dialogs::createdOnFirstUse(Unit4::HelpBox).paragraphs()) {
        text += paragraph->Caption() + "\n\n";
    }
    return text;
}
