#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

// The bytes of an image the program holds ("images/<file>" in its embedded store), or nothing.
std::optional<std::string_view> resourceBytes(const QString& file);
// That image as the program's own decoder gives it; a null image when it is missing.
QImage resourceImage(const QString& file);

// Empty when both images have the same size and every pixel is transparent in both or the same
// opaque colour in both; otherwise where they first differ.
std::string imageDifference(const QImage& expected, const QImage& actual);
