/*
 * Builds the message about a character that was not completely written. One pass over the outcomes
 * sorts them into written files and failures grouped by reason, and the text is then put together
 * from both lists.
 */
#include "create_character_report.h"

#include <QDir>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace corvantis {

namespace {

QString FileKind(GameFile file) {
    switch (file) {
        case GameFile::Actor:
            return QStringLiteral("Actor file");
        case GameFile::Biography:
            return QStringLiteral("Biography");
        case GameFile::Profile:
            return QStringLiteral("Profile");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

QString ShownPath(const std::filesystem::path& path, const std::filesystem::path& gameFolder) {
    std::filesystem::path shown = path;
    if (path.is_absolute()) {
        // Compares the paths as text, without touching the disk. Under /games/c, the path
        // /games/c/data/actor/x is shown as data/actor/x, while /tmp/x would become ../../tmp/x
        // and is therefore shown in full. An empty result means that no relative path can be
        // formed.
        const std::filesystem::path relative = path.lexically_relative(gameFolder);
        if (!relative.empty() && *relative.begin() != "..") shown = relative;
    }
    return QDir::toNativeSeparators(QString::fromStdString(shown.u8string()));
}

QString FileAndPath(const FileOutcome& outcome, const std::filesystem::path& gameFolder) {
    return QStringLiteral("%1 (%2)").arg(FileKind(outcome.file),
                                         ShownPath(outcome.path, gameFolder));
}

}  // namespace

QString UnwrittenFilesMessage(const CreateCharacterResult& result,
                              const std::filesystem::path& gameFolder) {
    // Files that failed for the same reason share one line, so a missing game folder reads once.
    std::vector<std::pair<std::string, QStringList>> reasons;
    QStringList written;
    for (const FileOutcome& outcome : result.files) {
        if (outcome.written) {
            written << FileAndPath(outcome, gameFolder);
            continue;
        }
        // Reasons stay in the order they first occur. Two files failing with "disk full" and one
        // with "no access" give two entries, the first listing two files.
        auto same = std::find_if(reasons.begin(), reasons.end(),
                                 [&](const auto& entry) { return entry.first == outcome.reason; });
        // insert() returns the new entry's position, so `same` is valid even if the vector had to
        // move its contents.
        if (same == reasons.end()) same = reasons.insert(reasons.end(), {outcome.reason, {}});
        same->second << FileAndPath(outcome, gameFolder);
    }

    QString message = written.isEmpty()
                          ? QStringLiteral("No file was written.")
                          : QStringLiteral("The character was not created completely.");
    message += QStringLiteral("\n\nGame folder: ") +
               QDir::toNativeSeparators(QString::fromStdString(gameFolder.u8string()));
    message += QStringLiteral("\n\nNot written:");
    for (const auto& [reason, files] : reasons)
        message += '\n' + files.join(QStringLiteral(", ")) + QStringLiteral(": ") +
                   QString::fromStdString(reason);
    if (!written.isEmpty()) message += QStringLiteral("\n\nWritten:\n") + written.join('\n');
    message += QStringLiteral("\n\nTo use another game folder, choose File > Game Folder...");
    return message;
}

}  // namespace corvantis
