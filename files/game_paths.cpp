#include "game_paths.h"

#include <QFile>
#include <system_error>

namespace corvantis {

namespace fs = std::filesystem;

std::filesystem::path ToFilesystemPath(const QString& name) {
#ifdef _WIN32
    return fs::path(name.toStdWString());
#else
    return fs::path(QFile::encodeName(name).toStdString());
#endif
}

QString ToQString(const std::filesystem::path& path) {
#ifdef _WIN32
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

namespace {

// The entry of `folder` whose name equals `name` apart from letter case; the exact name when it
// exists, else the first match in name order so that repeated runs choose the same one.
// Returns `name` unchanged when nothing matches.
QString MatchEntry(const fs::path& folder, const QString& name, bool wantFolder) {
    std::error_code error;
    const fs::path exact = folder / ToFilesystemPath(name);
    if (fs::exists(exact, error) && (!wantFolder || fs::is_directory(exact, error))) return name;

    QString best;
    const fs::path listed = folder.empty() ? fs::path(".") : folder;  // the working directory
    for (fs::directory_iterator it(listed, error), end; !error && it != end; it.increment(error)) {
        const QString candidate = ToQString(it->path().filename());
        if (candidate.compare(name, Qt::CaseInsensitive) != 0) continue;
        if (fs::is_directory(it->path(), error) != wantFolder) continue;
        if (best.isEmpty() || candidate < best) best = candidate;
    }
    return best.isEmpty() ? name : best;
}

}  // namespace

GamePath ResolveGamePath(const std::filesystem::path& gameFolder, const QStringList& components) {
    GamePath result;
    fs::path current = gameFolder;
    QStringList used;  // the names as found on disk
    for (qsizetype i = 0; i < components.size(); ++i) {
        const bool isFolder = i + 1 < components.size();
        used << (result.missingFolder.isEmpty() ? MatchEntry(current, components[i], isFolder)
                                                : components[i]);
        current /= ToFilesystemPath(used.back());
        std::error_code error;
        if (isFolder && result.missingFolder.isEmpty() && !fs::is_directory(current, error))
            result.missingFolder = used.join(QLatin1Char('/'));
    }
    result.path = current;
    return result;
}

}  // namespace corvantis
