/*
 * Builds the texts shown when an operative's files could not all be written or its lock was not
 * obtained. The first message sorts the file outcomes into written ones and failures grouped by
 * reason, with the local helpers turning each outcome into a kind and a path. The lock message
 * depends only on whether a failure text was passed.
 */
#include "create_character_report.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "path_display.h"

namespace corvantis {

namespace {

// "Actor file", "Biography", "Profile": the core's name for the file, as the start of a line.
std::string FileKind(GameFile file) {
    std::string kind(GameFileDescription(file));
    // Plain ASCII arithmetic, independent of the locale: "profile" becomes "Profile". An empty
    // description or another first character is left alone.
    if (!kind.empty() && kind[0] >= 'a' && kind[0] <= 'z')
        kind[0] = static_cast<char>(kind[0] - 'a' + 'A');
    return kind;
}

std::string ShownPath(const std::filesystem::path& path, const std::filesystem::path& gameFolder) {
    std::filesystem::path shown = path;
    if (path.is_absolute()) {
        // Compares the texts of the paths only, so a file that was never written works too. Under
        // /g, /g/data/a shows as data/a. An empty result (no relative path, as between two drives)
        // or one starting with ".." (outside the game folder) keeps the full path.
        const std::filesystem::path relative = path.lexically_relative(gameFolder);
        if (!relative.empty() && *relative.begin() != "..") shown = relative;
    }
    return PathForPlayer(shown);
}

std::string FileAndPath(const FileOutcome& outcome, const std::filesystem::path& gameFolder) {
    return FileKind(outcome.file) + " (" + ShownPath(outcome.path, gameFolder) + ")";
}

std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += separator;
        text += parts[i];
    }
    return text;
}

}  // namespace

std::string UnwrittenFilesMessage(const CreateCharacterResult& result,
                                  const std::filesystem::path& gameFolder, bool fromWorkingFolder) {
    // Files that failed for the same reason share one line, so a missing game folder reads once.
    std::vector<std::pair<std::string, std::vector<std::string>>> reasons;
    std::vector<std::string> written;
    for (const FileOutcome& outcome : result.files) {
        if (outcome.written) {
            written.push_back(FileAndPath(outcome, gameFolder));
            continue;
        }
        // The hint is part of the grouping key, so files with the same reason but without a
        // missing folder get a line of their own.
        const std::string reason =
            outcome.reason + (outcome.folderMissing && fromWorkingFolder
                                  ? " (is the program running in the game's folder?)"
                                  : "");
        auto same = std::find_if(reasons.begin(), reasons.end(),
                                 [&](const auto& entry) { return entry.first == reason; });
        // Reasons keep the order in which they first occur. Inserting may move the vector's
        // storage, so `same` is taken anew from insert's return value.
        if (same == reasons.end()) same = reasons.insert(reasons.end(), {reason, {}});
        same->second.push_back(FileAndPath(outcome, gameFolder));
    }

    std::string message =
        written.empty() ? "No file was written." : "The character was not created completely.";
    message += "\n\nGame folder: " + PathForPlayer(gameFolder);
    message += "\n\nNot written:";
    for (const auto& [reason, files] : reasons) message += '\n' + Join(files, ", ") + ": " + reason;
    if (!written.empty()) message += "\n\nWritten:\n" + Join(written, "\n");
    message += "\n\nTo use another game folder, choose File > Game Folder...";
    return message;
}

std::string OperativeLockMessage(const std::string& lastName, const std::string& failure) {
    if (failure.empty())
        return "Another program is writing the files of the operative " + lastName +
               " in this game folder just now.\n\nNothing was written. Try Create Character "
               "again in a moment.";
    return "The program could not make sure that no other program is writing the files of the "
           "operative " +
           lastName + ": " + failure +
           ".\n\nNothing was written, to keep the operative's files from being mixed.";
}

}  // namespace corvantis
