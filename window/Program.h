#pragma once

// The program's start: the application's title and its two forms, the main window first.
// The entry point runs the message loop afterwards; the tests drive the forms instead.
namespace Unit1 {

void createProgramForms();

} // namespace Unit1
