#include "create_character_report.h"

#include <QDir>
#include <QStringList>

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
    return {};
}

QString ShownPath(const std::filesystem::path& path, const std::filesystem::path& gameFolder) {
    std::filesystem::path shown = path;
    if (path.is_absolute()) {
        const std::filesystem::path relative = path.lexically_relative(gameFolder);
        if (!relative.empty() && *relative.begin() != "..") shown = relative;
    }
    return QDir::toNativeSeparators(QString::fromStdString(shown.u8string()));
}

}  // namespace

QString UnwrittenFilesMessage(const CreateCharacterResult& result,
                              const std::filesystem::path& gameFolder) {
    QStringList notWritten;
    QStringList written;
    for (const FileOutcome& outcome : result.files) {
        const QString line = QStringLiteral("%1 (%2)").arg(FileKind(outcome.file),
                                                           ShownPath(outcome.path, gameFolder));
        if (outcome.written)
            written << line;
        else
            notWritten << QStringLiteral("%1: %2").arg(line,
                                                       QString::fromStdString(outcome.reason));
    }
    QString message =
        QStringLiteral("The character was not created completely.\n\nNot written:\n") +
        notWritten.join('\n');
    message += QStringLiteral("\n\nWritten:\n") +
               (written.isEmpty() ? QStringLiteral("none") : written.join('\n'));
    message += QStringLiteral(
                   "\n\nGame folder:\n%1\nTo use another game folder, choose File > "
                   "Game Folder...")
                   .arg(QDir::toNativeSeparators(QString::fromStdString(gameFolder.u8string())));
    return message;
}

}  // namespace corvantis
