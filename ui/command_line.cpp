/*
 * Turns the argument list into a CommandLine value without printing or exiting, so the caller does
 * both. The checks run in a fixed order: syntax, help, version, number of folders, then the folder
 * itself, and the first that settles the matter returns. A result without an exit status means
 * that the program goes on, with a game folder only if one was given and perhaps with a warning.
 */
#include "command_line.h"

#include <QCommandLineParser>

#include <system_error>

#include "game_folder.h"
#include "game_folder_contents.h"
#include "path_text.h"
#include "program_identity.h"

namespace corvantis {

namespace fs = std::filesystem;

namespace {

QString ProgramName() {
    return QString::fromLatin1(kProgramName);
}

QString UsageLine() {
    return QStringLiteral("Usage: %1 [options] [GAME_FOLDER]").arg(ProgramName());
}

// The usage text, with the program's own name rather than however it was started.
QString HelpText(const QCommandLineParser& parser) {
    // Qt's text begins with a usage line that is cut off up to its first line break. The break
    // itself stays, so the rest follows our own line unchanged; with no break at all, only our
    // line and a newline are returned.
    const QString text = parser.helpText();
    const qsizetype usageEnd = text.indexOf(QLatin1Char('\n'));
    return UsageLine() + (usageEnd < 0 ? QStringLiteral("\n") : text.mid(usageEnd));
}

CommandLine UsageError(const QString& problem) {
    CommandLine result;
    result.exitStatus = kUsageExitStatus;
    // Passing all the values to one arg() call replaces the markers in a single pass, so a "%1"
    // typed by the player inside `problem` is printed as it stands. Chained calls would substitute
    // into it.
    result.standardError = QStringLiteral("%1: %2\n%3\nTry '%1 --help' for more.\n")
                               .arg(ProgramName(), problem, UsageLine());
    return result;
}

// Leaves out the usage line and the help hint: the command line was well formed, only the folder
// is at fault.
CommandLine FolderError(const QString& problem) {
    CommandLine result;
    result.exitStatus = kUsageExitStatus;
    result.standardError = QStringLiteral("%1: %2\n").arg(ProgramName(), problem);
    return result;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Creates a new operative for Corvantis: fill in the character sheet and press Create\n"
        "Character, and the operative's three files are written into the game folder."));
    // Options of our own rather than Qt's: Qt's help option would also offer Qt's options,
    // which this program does not take.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the program's version and ends."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(
        QStringLiteral("GAME_FOLDER"),
        QStringLiteral(
            "The game's installation folder, the one that holds its data folder; the "
            "characters' files go into data/actor, data/text/bios/english and "
            "data/text/profile/english under it. Without it: the working folder when it "
            "holds a data folder, else the folder last chosen with File > Game Folder..., "
            "else the working folder."),
        QStringLiteral("[GAME_FOLDER]"));

    // parse() reports errors through its return value, where process() would print and end the
    // program itself. It comes before the help test, so an unknown option beside --help gives the
    // usage error.
    if (!parser.parse(arguments)) return UsageError(parser.errorText());
    if (parser.isSet(help)) {
        CommandLine result;
        result.exitStatus = 0;
        result.standardOutput = HelpText(parser);
        return result;
    }
    if (parser.isSet(version)) {
        CommandLine result;
        result.exitStatus = 0;
        result.standardOutput =
            QStringLiteral("%1 %2\n").arg(ProgramName(), QLatin1String(kProgramVersion));
        return result;
    }
    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1)
        return UsageError(
            QStringLiteral("only one game folder can be given, not %1.").arg(folders.size()));

    CommandLine result;
    // Neither status nor folder is set, which leaves the choice of a folder to the caller.
    if (folders.isEmpty()) return result;
    const QString& given = folders.front();
    std::error_code error;
    const fs::path folder = given.isEmpty() ? fs::path() : PathFromText(given);
    // Follows symbolic links, so a link to a folder passes as a folder. The error_code overload
    // puts a failure into the status instead of throwing.
    const fs::file_status status = fs::status(folder, error);
    if (given.isEmpty() || !fs::exists(status))
        return FolderError(QStringLiteral("the game folder \"%1\" does not exist.").arg(given));
    if (!fs::is_directory(status))
        return FolderError(
            QStringLiteral("\"%1\" is not a folder; give the game's folder.").arg(given));
    // canonical() also resolves links and dots: from /srv, "games/../corvantis" becomes
    // /srv/corvantis when no links are involved. If that fails, absolute() only puts the working
    // folder in front and keeps the dots.
    fs::path absolute = fs::canonical(folder, error);
    if (error) absolute = fs::absolute(folder, error);
    result.gameFolder = absolute;

    // Still accepted, as the game folder chosen from the menu is; the player hears of it now
    // rather than at the first Create Character.
    const std::vector<std::string> missing = MissingDataFolders(absolute);
    if (!missing.empty()) {
        result.warning = QStringLiteral(
                             "%1: warning: the game folder %2 has no %3; characters "
                             "cannot be written there completely.\n")
                             .arg(ProgramName(), PathText(absolute), JoinFolderNames(missing));
    }
    return result;
}

}  // namespace corvantis
