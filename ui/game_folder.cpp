#include "game_folder.h"

#include <QDir>
#include <QFileDialog>

#include "path_text.h"

namespace corvantis {

namespace fs = std::filesystem;

std::optional<fs::path> ChooseFolderWithDialog(QWidget* parent, const fs::path& start) {
    QFileDialog dialog(parent, QString::fromUtf8(kGameFolderChooserCaption), PathText(start));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // Games live in hidden folders (~/.wine, ~/.steam, ~/.local/share/Steam), which the desktop's
    // own chooser cannot be told to show; Qt's chooser shows them.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFilter(QDir::AllDirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::Drives);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
    return PathFromText(chosen.front());
}

}  // namespace corvantis
