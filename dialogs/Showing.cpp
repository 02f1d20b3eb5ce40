/*
 * Places a dialog at a fixed offset from its owner's corner, then runs it modally and returns its
 * result.
 */
#include "dialogs/Showing.h"

namespace Dialogs {
namespace {

constexpr int kOffsetX = 10;
constexpr int kOffsetY = 20;

} // namespace

TModalResult showBeside(TForm& dialog, const TForm& owner) {
    dialog.SetLeft(owner.Left() + kOffsetX);
    dialog.SetTop(owner.Top() + kOffsetY);
    return dialog.ShowModal();
}

} // namespace Dialogs
