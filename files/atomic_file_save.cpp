#include "atomic_file_save.h"

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "game_paths.h"

namespace corvantis {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kChunkBytes = 512;

const char* const kRefusedWrite =
    "the disk refused to store it (it may be full); any earlier file of that name is unchanged";

bool IsReadOnly(const fs::path& target) {
    std::error_code error;
    const fs::perms perms = fs::status(target, error).permissions();
    constexpr fs::perms kAnyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // The permission bits count even for an administrator, who could write anyway.
    return (perms & kAnyWrite) == fs::perms::none || !QFileInfo(ToQString(target)).isWritable();
}

}  // namespace

SaveOutcome SaveFileAtomically(const fs::path& target, std::string_view bytes,
                               const SaveOptions& options) {
    std::error_code error;
    const bool exists = fs::exists(target, error);
    if (exists && fs::is_directory(target, error))
        return {false, "a folder of that name is in the way"};
    if (exists && IsReadOnly(target))
        return {false, "the existing file is read-only, so it was left as it was"};

    // Unbuffered, so that a refused write shows at once: QSaveFile (Qt 6.4) would otherwise
    // commit a temporary file whose buffered bytes never reached the disk, emptying the target.
    QSaveFile file(ToQString(target));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, "it could not be created (" + file.errorString().toStdString() + ")"};
    if (!exists) file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    const std::size_t accepted =
        std::min(bytes.size(), options.diskRefusesAfterBytes.value_or(bytes.size()));
    for (std::size_t done = 0; done < accepted;) {
        const std::size_t chunk = std::min(kChunkBytes, accepted - done);
        const qint64 wrote = file.write(bytes.data() + done, static_cast<qint64>(chunk));
        if (wrote <= 0) break;
        done += static_cast<std::size_t>(wrote);
    }
    // Check the writes and the flush to disk here rather than trusting commit(), which in Qt 6.4
    // renames even after a failed flush. A temporary file that is not committed is removed.
    bool stored = accepted == bytes.size() && file.error() == QFileDevice::NoError;
#ifndef _WIN32
    stored = stored && ::fdatasync(file.handle()) == 0;
#endif
    if (!stored) {
        file.cancelWriting();
        return {false, kRefusedWrite};
    }
    if (!file.commit())
        return {false, std::string(kRefusedWrite) + " (" + file.errorString().toStdString() + ")"};
    return {true, {}};
}

}  // namespace corvantis
