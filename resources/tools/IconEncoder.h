#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Encodes images as one Windows icon file (.ico) with a 4-bit image in the standard 16-colour
// palette for each: transparent pixels go to the AND mask, every other pixel must be one of the
// 16 colours. Throws std::invalid_argument for an image that cannot be stored so.
QByteArray encodeIcon(const QList<QImage>& images);
