/*
 * Turns a character's last name into the locations of its actor, biography and profile files, each
 * resolved from a list of path components under the game folder.
 */
#include "character_file_paths.h"

#include <QStringList>

#include "game_paths.h"
#include "windows1252.h"

namespace corvantis {

namespace {

GameFileLocation Locate(GameFile file, const std::filesystem::path& gameFolder,
                        const QStringList& components) {
    const GamePath where = ResolveGamePath(gameFolder, components);
    // QString::toStdString gives UTF-8, so the folder name is no longer in the Windows-1252
    // encoding the last name came in.
    return {file, where.path, where.missingFolder.toStdString()};
}

}  // namespace

std::array<GameFileLocation, 3> LocateCharacterFiles(const std::filesystem::path& gameFolder,
                                                     std::string_view lastName) {
    // Decoded once so all three files share one stem: the byte 0xFC becomes ü, giving
    // "Müller.act". The name is not checked here; an empty one would give ".act".
    const QString name = DecodeWindows1252(lastName);
    const QString data = QStringLiteral("data");
    const QString text = QStringLiteral("text");
    const QString english = QStringLiteral("english");
    return {
        Locate(GameFile::Actor, gameFolder, {data, QStringLiteral("actor"), name + ".act"}),
        Locate(GameFile::Biography, gameFolder,
               {data, text, QStringLiteral("bios"), english, name + ".bio"}),
        Locate(GameFile::Profile, gameFolder,
               {data, text, QStringLiteral("profile"), english, name + ".prf"}),
    };
}

}  // namespace corvantis
