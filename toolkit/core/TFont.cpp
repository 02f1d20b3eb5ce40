/*
 * Stores the new size before notifying, so the callback reads it.
 */
#include "toolkit/core/TFont.h"

void TFont::SetSize(int points) {
    size_ = points;
    if (onChange_) {
        onChange_();
    }
}
