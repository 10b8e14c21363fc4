#include <QApplication>
#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

// Window tests on a real X server: a virtual one (Xvfb) started for the run, with Qt on its xcb
// platform. Without Xvfb the run is skipped (exit code 77).
namespace {

constexpr int kSkipped = 77;

bool OnlyListing(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) return true;
    }
    return false;
}

// Starts Xvfb on a free display, which it names on a pipe once it accepts connections.
bool StartXvfb(QProcess& server) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) return false;
    int ends[2];
    if (::pipe(ends) != 0) return false;
    server.setProgram(xvfb);
    server.setArguments({"-displayfd", QString::number(ends[1]), "-screen", "0", "1024x768x24",
                         "-nolisten", "tcp"});
    server.setStandardErrorFile(QProcess::nullDevice());
    server.setChildProcessModifier([write = ends[1]] {
        ::fcntl(write, F_SETFD, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // ends with the test, even one that crashed
    });
    server.start();
    ::close(ends[1]);
    char number[16] = {};
    const bool started =
        server.waitForStarted(30000) && ::read(ends[0], number, sizeof number - 1) > 0;
    ::close(ends[0]);
    if (!started) return false;
    qputenv("DISPLAY", ":" + QByteArray(number).trimmed());
    return true;
}

}  // namespace

// LeakSanitizer: what libdbus keeps for good once Qt connects to a real display (its accessibility
// and theme look-ups go through D-Bus). Read only by a sanitizer build.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

int main(int argc, char** argv) {
    const bool onlyListing = OnlyListing(argc, argv);  // before GoogleTest takes its flags out
    ::testing::InitGoogleTest(&argc, argv);
    QProcess server;
    if (onlyListing) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        if (!StartXvfb(server)) {
            std::printf("SKIPPED: Xvfb is not installed or did not start\n");
            return kSkipped;
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QTemporaryDir dataFolder;
    qputenv("XDG_DATA_HOME", dataFolder.path().toLocal8Bit());
    int status = 0;
    {
        QApplication app(argc, argv);
        status = RUN_ALL_TESTS();
    }
    server.terminate();
    server.waitForFinished(30000);
    return status;
}
