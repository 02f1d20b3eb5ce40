#pragma once

#include "TranslatableTexts.h"

#include <QStringList>
#include <vector>

// Whether each .ts file has a finished translation of every text, with the source's
// placeholders (%1, ...); names on standard error each one that has not, and how to mend it.
bool translationsComplete(const std::vector<TranslatableText>& texts,
                          const QStringList& translationFiles);

// Whether the desktop entry and the metainfo carry the summary in the language of each .ts file
// (vantel_de.ts: Comment[de]= and <summary xml:lang="de">); names each one missing.
bool desktopFilesComplete(const QStringList& translationFiles, const QStringList& desktopFiles);
