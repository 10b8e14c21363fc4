#pragma once

#include <QString>

#include <filesystem>

namespace corvantis {

// PathForPlayer and PathFromPlayerText at the Qt window's edge: a path as the player reads it,
// and a path typed or chosen by the player as the file system takes it.
QString PathText(const std::filesystem::path& path);
std::filesystem::path PathFromText(const QString& text);

}  // namespace corvantis
