#pragma once

class TForm;

// The forms shown modally, innermost last. While one is open, every other form takes no input:
// the toolkit's own key routing, clicks and close requests all ask here first.
namespace toolkit::modality {

void enter(const TForm& form);
void leave(const TForm& form);
bool anyOpen();
const TForm* innermost();
// Whether an open modal form other than `form` is on top of it.
bool blocks(const TForm& form);

} // namespace toolkit::modality
