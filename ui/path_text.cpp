/*
 * Converts between QString and file system paths by way of UTF-8 strings, leaving the rules to
 * PathForPlayer and PathFromPlayerText.
 */
#include "path_text.h"

#include "path_display.h"

namespace corvantis {

QString PathText(const std::filesystem::path& path) {
    return QString::fromStdString(PathForPlayer(path));
}

std::filesystem::path PathFromText(const QString& text) {
    return PathFromPlayerText(text.toStdString());
}

}  // namespace corvantis
