#include "windows1252.h"

// Placeholder until the code page conversion lands.
namespace corvantis {

std::optional<std::string> EncodeWindows1252(const QString& text) {
    return text.toLatin1().toStdString();
}

QString DecodeWindows1252(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace corvantis
