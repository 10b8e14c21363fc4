#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "game_folder_rule.h"

class QWidget;

namespace corvantis {

// Asks the player for a folder, starting at `start`; nothing when the player cancels. The real
// one is the system's folder chooser; tests put their own answer in its place.
using ChooseFolderFunction = std::function<std::optional<std::filesystem::path>(
    QWidget* parent, const std::filesystem::path& start)>;
std::optional<std::filesystem::path> ChooseFolderWithDialog(QWidget* parent,
                                                            const std::filesystem::path& start);

}  // namespace corvantis
