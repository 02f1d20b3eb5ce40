#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// One of the program's own texts (a status text, a result caption) in the user's language.
// `text` is the English source and must be a string literal at the call: the build collects
// every literal passed here for the translators, beside the captions of the layouts.
std::string Translated(std::string_view text);
// The same with %1, %2, ... filled in by `arguments`, in their order, wherever the translation
// places them.
std::string Translated(std::string_view text, std::initializer_list<std::string> arguments);
// A caption of a form's layout in the user's language: looked up in the context of the form's
// class (`context`, "TForm1"), as the build collects the layouts' captions for the translators.
std::string TranslatedCaption(std::string_view context, std::string_view caption);
