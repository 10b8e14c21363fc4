#include "game_folder.h"

#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include "game_folder_contents.h"
#include "path_text.h"

namespace corvantis {

namespace fs = std::filesystem;

namespace {

const QString kGameFolderKey = QStringLiteral("gameFolder");

}  // namespace

QString JoinFolderNames(const std::vector<std::string>& names) {
    QString text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? QStringLiteral(" and ") : QStringLiteral(", ");
        text += QString::fromStdString(names[i]);
    }
    return text;
}

QString SettingsFilePath() {
    // An explicit file rather than QSettings' default place: the same format on every system
    // (no registry on Windows), and QStandardPaths' test mode keeps tests away from the player's
    // own settings.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/corvantis-character-creator/settings.ini");
}

std::optional<fs::path> RememberedGameFolder() {
    QSettings settings(SettingsFilePath(), QSettings::IniFormat);
    const QString text = settings.value(kGameFolderKey).toString();
    if (text.isEmpty()) return std::nullopt;
    const fs::path folder = PathFromText(text);
    if (HoldsDataFolder(folder)) return folder;
    settings.remove(kGameFolderKey);
    return std::nullopt;
}

bool RememberGameFolder(const fs::path& folder) {
    QSettings settings(SettingsFilePath(), QSettings::IniFormat);
    settings.setValue(kGameFolderKey, PathText(folder));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

fs::path StartingGameFolder(const std::optional<fs::path>& argument,
                            const fs::path& workingFolder) {
    if (argument) return *argument;
    if (HoldsDataFolder(workingFolder)) return workingFolder;
    if (std::optional<fs::path> remembered = RememberedGameFolder()) return *remembered;
    return workingFolder;
}

std::optional<fs::path> ChooseFolderWithDialog(QWidget* parent, const fs::path& start) {
    const QString chosen = QFileDialog::getExistingDirectory(
        parent, QStringLiteral("Game Folder"), PathText(start), QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty()) return std::nullopt;
    return PathFromText(chosen);
}

QString ChosenGameFolderWarning(const fs::path& folder, const std::vector<std::string>& missing,
                                bool remembered) {
    QStringList paragraphs;
    if (!missing.empty()) {
        paragraphs << QStringLiteral(
                          "The game folder is now\n%1\n\nIt has no %2, so a character "
                          "cannot be written there completely. The program does not "
                          "create game folders: if this is not the game's folder, "
                          "choose File > Game Folder... again.")
                          .arg(PathText(folder), JoinFolderNames(missing));
    }
    if (!remembered)
        paragraphs << QStringLiteral(
                          "The game folder is used now, but it could not be "
                          "remembered for the next start: the settings file %1 could "
                          "not be written.")
                          .arg(SettingsFilePath());
    return paragraphs.join(QStringLiteral("\n\n"));
}

}  // namespace corvantis
