// The real program, started as a player or a script would start it, on a machine without a
// display: what it prints and its exit status.
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include "program_identity.h"
#include "ui/qt_test_printers.h"

namespace corvantis {
namespace {

struct Finished {
    int exitStatus = -1;
    QString standardOutput;
    QString standardError;
};

// Runs the program with `arguments` and no display: no DISPLAY, WAYLAND_DISPLAY,
// XDG_SESSION_TYPE or QT_QPA_PLATFORM but those in `display` ("NAME=value"), and a home and
// runtime folder of its own so that no setting or socket of the player's is found (nor a game of
// theirs: no WINEPREFIX). `prepareHome` may fill that home folder first.
Finished RunProgram(const QStringList& arguments, const QStringList& display = {},
                    const std::function<void(const QDir& home)>& prepareHome = {}) {
    QTemporaryDir home;
    if (prepareHome) prepareHome(QDir(home.path()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM", "WINEPREFIX"})
        environment.remove(name);
    for (const QString& variable : display)
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_RUNTIME_DIR", home.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home.path());
    process.start(CC_PROGRAM_PATH, arguments);
    EXPECT_TRUE(process.waitForStarted(30000)) << CC_PROGRAM_PATH;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "the program did not end";
    }
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);  // not a crash or an abort
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(Program, HelpNeedsNoDisplay) {
    const Finished run = RunProgram({"--help"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(run.standardOutput.startsWith(
        "Usage: corvantis-character-creator [options] [GAME_FOLDER | ACTOR_FILE]\n"))
        << run.standardOutput.toStdString();
    EXPECT_TRUE(run.standardOutput.contains("GAME_FOLDER    ")) << run.standardOutput.toStdString();
    EXPECT_EQ(run.standardError, "");
}

TEST(Program, FindGamePrintsEachInstallationAndNeedsNoDisplay) {
    const Finished none = RunProgram({"--find-game"});
    EXPECT_EQ(none.exitStatus, 1);
    EXPECT_EQ(none.standardOutput, "");
    EXPECT_TRUE(none.standardError.contains("no installation of the game was found"))
        << none.standardError.toStdString();

    QString game;
    const Finished found = RunProgram({"--find-game"}, {}, [&](const QDir& home) {
        game = home.filePath(".wine/drive_c/GOG Games/Corvantis");
        QDir().mkpath(game + "/Data/actor");
        QDir().mkpath(game + "/Data/MISSION");
        QDir().mkpath(home.filePath(".local/share/Steam/steamapps/common/Other/data/actor"));
    });
    EXPECT_EQ(found.exitStatus, 0);
    EXPECT_EQ(found.standardOutput, game + "\tWine prefix ~/.wine\n");
    EXPECT_EQ(found.standardError, "");
}

TEST(Program, VersionNeedsNoDisplay) {
    const Finished run = RunProgram({"--version"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(
        run.standardOutput,
        QStringLiteral("corvantis-character-creator %1\n").arg(QLatin1String(kProgramVersion)));
    EXPECT_EQ(run.standardError, "");
}

// A display named but not there: an X display nobody serves (locally and over TCP), a Wayland
// socket that does not exist, or both. Qt itself would abort (exit 134) on each.
TEST(Program, WithoutADisplayItSaysSoInOneLineAndEnds) {
    QTemporaryDir game;
    const QStringList displays[] = {
        {},
        {"DISPLAY=:4242"},
        {"DISPLAY=127.0.0.1:4242"},
        {"WAYLAND_DISPLAY=wayland-nowhere"},
        {"WAYLAND_DISPLAY=wayland-nowhere", "XDG_SESSION_TYPE=wayland"},
        {"WAYLAND_DISPLAY=wayland-nowhere", "DISPLAY=:4242"},
        {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-nowhere"},
    };
    for (const QStringList& display : displays) {
        for (const QStringList& arguments : {QStringList{}, QStringList{game.path()}}) {
            SCOPED_TRACE((display + arguments).join(' ').toStdString());
            const Finished run = RunProgram(arguments, display);
            EXPECT_EQ(run.exitStatus, 1);
            EXPECT_EQ(run.standardOutput, "");
            EXPECT_TRUE(run.standardError.startsWith(
                "corvantis-character-creator: no display found; start it from a desktop session, "
                "or under xvfb-run"))
                << run.standardError.toStdString();
            EXPECT_EQ(run.standardError.count('\n'), 1)
                << run.standardError.toStdString();  // and nothing of Qt's
            EXPECT_TRUE(run.standardError.endsWith('\n'));
        }
    }
}

// An X server that is there but lets in only those with its cookie: the program, without the
// cookie, is refused, and says so in its one line (libxcb's own report of the refusal is not
// shown).
TEST(Program, AnXServerThatRefusesTheUserCountsAsNoDisplay) {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString xauth = QStandardPaths::findExecutable("xauth");
    if (xvfb.isEmpty() || xauth.isEmpty()) GTEST_SKIP() << "Xvfb and xauth are not installed";
    QTemporaryDir folder;
    const QString cookies = folder.filePath("cookies");
    const QString display = ":4245";
    ASSERT_EQ(QProcess::execute(xauth, {"-q", "-f", cookies, "add", display, ".",
                                        "0123456789abcdef0123456789abcdef"}),
              0);
    QProcess server;
    server.start(xvfb, {display, "-auth", cookies, "-nolisten", "tcp"});
    ASSERT_TRUE(server.waitForStarted(30000));
    QTRY_VERIFY_WITH_TIMEOUT(
        QFileInfo::exists("/tmp/.X11-unix/X4245") || server.state() == QProcess::NotRunning, 30000);
    ASSERT_EQ(server.state(), QProcess::Running)
        << "Xvfb did not start on " << display.toStdString();

    const Finished run =
        RunProgram({}, {"DISPLAY=" + display, "XAUTHORITY=" + folder.filePath("no-cookies")});
    server.terminate();
    server.waitForFinished(30000);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_TRUE(run.standardError.startsWith("corvantis-character-creator: no display found"))
        << run.standardError.toStdString();
    EXPECT_EQ(run.standardError.count('\n'), 1) << run.standardError.toStdString();
}

TEST(Program, ACommandLineItCannotUseEndsWithStatusTwoBeforeLookingForADisplay) {
    const struct {
        QStringList arguments;
        const char* inError;
    } rows[] = {
        {{"--bogus"}, "Unknown option 'bogus'"},
        {{"one", "two"}, "only one game folder or actor file"},
        {{"/no/such/game/folder"}, "\"/no/such/game/folder\" does not exist"},
    };
    for (const auto& row : rows) {
        const Finished run = RunProgram(row.arguments);
        EXPECT_EQ(run.exitStatus, 2) << row.inError;
        EXPECT_EQ(run.standardOutput, "");
        EXPECT_TRUE(run.standardError.contains(row.inError)) << run.standardError.toStdString();
        EXPECT_FALSE(run.standardError.contains("no display")) << run.standardError.toStdString();
    }
}

// Qt's own options are accepted and left to Qt: with -platform offscreen no display is needed.
TEST(Program, QtsOwnOptionsAreAccepted) {
    const Finished version = RunProgram({"-platform", "offscreen", "--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_TRUE(version.standardOutput.startsWith("corvantis-character-creator "));
    EXPECT_EQ(version.standardError, "");
    for (const QStringList& arguments :
         {QStringList{"-style", "Fusion", "--help"}, QStringList{"-style=Fusion", "-h"},
          QStringList{"-reverse", "-qwindowtitle", "Title", "--help"}}) {
        const Finished help = RunProgram(arguments);
        EXPECT_EQ(help.exitStatus, 0) << arguments.join(' ').toStdString();
        EXPECT_TRUE(help.standardOutput.startsWith("Usage: ")) << help.standardOutput.toStdString();
        EXPECT_EQ(help.standardError, "");
    }
    const Finished missing = RunProgram({"-style"});
    EXPECT_EQ(missing.exitStatus, 2);
    EXPECT_TRUE(missing.standardError.startsWith(
        "corvantis-character-creator: Option '-style' needs a value.\n"))
        << missing.standardError.toStdString();
}

// On the offscreen platform nobody sees a message box, so an unusable argument is only printed
// and the program ends at once, not held by a box nobody can close.
TEST(Program, AnActorFileOutsideAGamesActorFolderIsRefused) {
    QTemporaryDir folder;
    const QString loose = folder.filePath("Smith.act");
    {
        QFile file(loose);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const Finished run = RunProgram({"-platform", "offscreen", loose});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.standardError,
              "corvantis-character-creator: the actor file \"" + loose +
                  "\" is not in a game's data/actor folder; operatives are opened from there "
                  "only.\n");
}

}  // namespace
}  // namespace corvantis
