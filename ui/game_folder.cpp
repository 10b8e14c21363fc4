#include "game_folder.h"

#include <QFileDialog>

#include "path_text.h"

namespace corvantis {

namespace fs = std::filesystem;

std::optional<fs::path> ChooseFolderWithDialog(QWidget* parent, const fs::path& start) {
    const QString chosen =
        QFileDialog::getExistingDirectory(parent, QString::fromUtf8(kGameFolderChooserCaption),
                                          PathText(start), QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty()) return std::nullopt;
    return PathFromText(chosen);
}

}  // namespace corvantis
