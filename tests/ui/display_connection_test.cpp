/*
 * Checks two lookups made around a connection to the display: whether a Wayland compositor takes
 * connections, and which plugin folder a qt.conf file names. The first runs against real Unix
 * sockets in a temporary folder, with the process environment pointed at them for one check at a
 * time. The second writes a fresh qt.conf for each row that has one.
 */
#include "display_connection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace corvantis {
namespace {

// A socket that takes connections, as a compositor's does, for the life of the object.
class ListeningSocket {
public:
    explicit ListeningSocket(const std::string& path) : m_fd(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Copies no terminator, but the address starts zeroed and its last byte is left alone, so
        // the path always ends in a null.
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        // Nothing here accepts: the kernel completes a connection to a listening socket by itself
        // and queues it.
        listen(m_fd, 4);
    }
    ~ListeningSocket() { close(m_fd); }

private:
    int m_fd;
};

// Sets the environment for one scope. On leaving it the variables are removed, not put back to
// earlier values.
class WaylandVariables {
public:
    WaylandVariables(const char* display, const std::string& runtime) {
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        if (display)
            setenv("WAYLAND_DISPLAY", display, 1);
        else
            unsetenv("WAYLAND_DISPLAY");
        // The Wayland library takes an already open connection from this variable before it looks
        // at a display name, which would bypass the test's sockets.
        unsetenv("WAYLAND_SOCKET");
    }
    ~WaylandVariables() {
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("XDG_RUNTIME_DIR");
    }
};

TEST(WaylandCompositorAnswers, WhenTheSocketWaylandWouldUseTakesAConnection) {
    // Declared before the sockets, so the folder is deleted only after both are closed.
    QTemporaryDir runtime;
    const std::string folder = runtime.path().toStdString();
    const ListeningSocket compositor(folder + "/wayland-test");
    const ListeningSocket defaultCompositor(folder + "/wayland-0");
    const std::string absolute = folder + "/wayland-test";
    const struct {
        const char* display;
        bool answers;
    } rows[] = {
        {"wayland-test", true},
        {nullptr, true},  // wayland-0, as the Wayland library takes it
        {absolute.c_str(), true},
        {"wayland-nowhere", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.display ? row.display : "(none)");
        const WaylandVariables variables(row.display, folder);
        EXPECT_EQ(WaylandCompositorAnswers(), row.answers);
    }
    // A file that is not a listening socket answers nothing.
    QFile(runtime.filePath("wayland-file")).open(QIODevice::WriteOnly);
    const WaylandVariables variables("wayland-file", folder);
    EXPECT_FALSE(WaylandCompositorAnswers());
}

// Prefix is taken from the program's folder and Plugins from the prefix: ".." from root/bin is
// root, and the default "plugins" then gives root/plugins. An empty qt.conf still yields a folder,
// while a missing one yields none.
TEST(PluginFolderFromQtConf, FollowsPrefixAndPluginsAsQtReadsThem) {
    const struct {
        const char* conf;    // nullptr: no qt.conf
        const char* folder;  // under the temporary folder; "" for none
    } rows[] = {
        {nullptr, ""},
        // The Linux download's: the program in bin/, the plugins beside it.
        {"[Paths]\nPrefix = ..\nPlugins = plugins\n", "root/plugins"},
        {"[Paths]\nPrefix = ..\n", "root/plugins"},
        {"[Paths]\nPlugins = qt/plugins\n", "root/bin/qt/plugins"},
        {"", "root/bin/plugins"},
    };
    for (const auto& row : rows) {
        const QTemporaryDir temporary;
        const QString bin = temporary.filePath(QStringLiteral("root/bin"));
        QDir().mkpath(bin);
        if (row.conf) {
            QFile conf(bin + QStringLiteral("/qt.conf"));
            ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
            conf.write(row.conf);
        }
        const QString expected =
            *row.folder ? temporary.filePath(QString::fromLatin1(row.folder)) : QString();
        // Compared as std::string, where a null and an empty QString are the same.
        EXPECT_EQ(PluginFolderFromQtConf(bin).toStdString(), expected.toStdString())
            << (row.conf ? row.conf : "no qt.conf");
    }
}

}  // namespace
}  // namespace corvantis
