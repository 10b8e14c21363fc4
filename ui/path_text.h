#pragma once

#include <QString>

#include <filesystem>

namespace corvantis {

// A path as the player reads it (native separators), and a path typed or chosen by the player as
// the file system takes it. File names that are not valid text on Linux keep their bytes.
QString PathText(const std::filesystem::path& path);
std::filesystem::path PathFromText(const QString& text);

}  // namespace corvantis
