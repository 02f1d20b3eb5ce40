/*
 * Looks a text up in the kTextsContext translations, converting to Qt's string type and back.
 */
#include "toolkit/Translated.h"

#include "toolkit/qt/QtText.h"
#include "toolkit/qt/Translation.h"

std::string Translated(std::string_view text) {
    return toolkit::qt::toStdString(toolkit::qt::translation::translate(
        toolkit::qt::translation::kTextsContext, toolkit::qt::toQString(text)));
}
