#pragma once

#include <QString>
#include <string>
#include <string_view>

// The toolkit speaks UTF-8 std::string; Qt speaks QString. Convert only at this boundary.
namespace toolkit::qt {

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string toStdString(const QString& text) {
    return text.toStdString();
}

} // namespace toolkit::qt
