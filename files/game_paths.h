#pragma once

#include <filesystem>
#include <string>

#include <QString>
#include <QStringList>

namespace corvantis {

// Conversions between Qt's Unicode file names and the platform's paths.
std::filesystem::path ToFilesystemPath(const QString& name);
QString ToQString(const std::filesystem::path& path);

// Where one of the game's files goes under the game folder.
struct GamePath {
    std::filesystem::path path;
    // The first folder on the way that does not exist, relative to the game folder and spelt
    // as found on disk up to it ("Data/actor"); empty when every folder exists. Folders are
    // never created: the game installs them.
    QString missingFolder;
};

// Maps the game's relative path (folders, then the file name) into `gameFolder`. The game comes
// from Windows, where letter case does not matter, so on a case-sensitive file system each
// component takes the spelling of an existing entry that differs only in case ("Data/Actor",
// "smith.act"): the file lands where the game looks, and replacing it leaves no second copy.
GamePath ResolveGamePath(const std::filesystem::path& gameFolder, const QStringList& components);

}  // namespace corvantis
