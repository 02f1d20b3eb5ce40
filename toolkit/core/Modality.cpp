/*
 * Keeps the open modal forms as a stack of pointers it does not own, so each enter needs its leave
 * before the form is destroyed.
 */
#include "toolkit/core/Modality.h"

#include <vector>

namespace toolkit::modality {
namespace {

std::vector<const TForm*>& stack() {
    static std::vector<const TForm*> forms;
    return forms;
}

} // namespace

void enter(const TForm& form) {
    stack().push_back(&form);
}

void leave(const TForm& form) {
    // Erases by address wherever the form stands, not just at the top.
    std::erase(stack(), &form);
}

bool anyOpen() {
    return !stack().empty();
}

const TForm* innermost() {
    return anyOpen() ? stack().back() : nullptr;
}

bool blocks(const TForm& form) {
    return anyOpen() && innermost() != &form;
}

} // namespace toolkit::modality
