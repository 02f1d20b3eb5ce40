#pragma once

#include <string>
#include <vector>

class TMenuItem;

// What the "How to play" window must name: the menu's commands as a reader sees them.

// Every command the menu shows (no menu-bar entry, separator or hidden item), in menu order.
std::vector<const TMenuItem*> shownCommands(const TMenuItem& menu);
// The caption as the help text writes it: without the mnemonic's mark and a dialog's dots.
std::string plainCaption(std::string caption);
// The paragraphs of the help window, created as its command creates it, one after another.
std::string helpText();
