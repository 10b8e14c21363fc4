#include "display_connection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QStringList>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <string>

namespace corvantis {

namespace {

// Sends what is written to standard error to /dev/null while it lives. Start-up runs on one
// thread, before Qt, so nothing else writes meanwhile.
class QuietStandardError {
public:
    QuietStandardError() : m_saved(dup(STDERR_FILENO)) {
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    ~QuietStandardError() {
        if (m_saved < 0) return;
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int m_saved;
};

}  // namespace

bool XServerAnswers(const char* display) {
    // A refused authorisation shows as an error on the connection, like a missing server. libxcb
    // prints the server's reason for a refusal itself; the program says its one line instead.
    const QuietStandardError quiet;
    xcb_connection_t* connection = xcb_connect(display && *display ? display : nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

bool WaylandCompositorAnswers() {
    // What the Wayland client library does to connect, without loading it (and libffi with it)
    // into every start: a compositor answers when its socket takes a connection.
    const char* inherited = std::getenv("WAYLAND_SOCKET");
    if (inherited != nullptr && *inherited != '\0') return true;  // handed over by a launcher
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (name == nullptr || *name == '\0') name = "wayland-0";
    std::string path = name;
    if (path.front() != '/') {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (runtime == nullptr || *runtime == '\0') return false;
        path = std::string(runtime) + '/' + path;
    }
    sockaddr_un address{};
    if (path.size() >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, path.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return false;
    const bool answers =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return answers;
}

bool WaylandPlatformPluginInstalled() {
    // Where Qt's plugin loader looks: QT_QPA_PLATFORM_PLUGIN_PATH, then "platforms" under each
    // library path (Qt's own plugin folder and QT_PLUGIN_PATH).
    QStringList folders;
    const QString platformPath = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!platformPath.isEmpty()) folders << platformPath;
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    const QString fromQtConf = PluginFolderFromQtConf(QFileInfo(program).absolutePath());
    if (!fromQtConf.isEmpty()) folders << fromQtConf + QStringLiteral("/platforms");
    for (const QString& libraryPath : QCoreApplication::libraryPaths())
        folders << libraryPath + QStringLiteral("/platforms");
    for (const QString& folder : folders) {
        if (!QDir(folder).entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

QString PluginFolderFromQtConf(const QString& programFolder) {
    const QDir folder(programFolder);
    if (!folder.exists(QStringLiteral("qt.conf"))) return {};
    QSettings conf(folder.filePath(QStringLiteral("qt.conf")), QSettings::IniFormat);
    conf.beginGroup(QStringLiteral("Paths"));
    const QDir prefix(folder.absoluteFilePath(conf.value(QStringLiteral("Prefix")).toString()));
    return QDir::cleanPath(prefix.absoluteFilePath(
        conf.value(QStringLiteral("Plugins"), QStringLiteral("plugins")).toString()));
}

}  // namespace corvantis
