#pragma once

#include <QImage>
#include <QString>
#include <string>

// An image of the program's resources (":/images/<file>"); a null image when it is missing.
QImage resourceImage(const QString& file);

// Empty when both images have the same size and every pixel is transparent in both or the same
// opaque colour in both; otherwise where they first differ.
std::string imageDifference(const QImage& expected, const QImage& actual);
