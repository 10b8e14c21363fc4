#pragma once

#include <QByteArray>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtGlobal>

namespace corvantis::testing {

// Keeps the program's settings away from the player's own: QStandardPaths' test mode, under a
// home folder of this object's own (so that tests running side by side do not share one file).
// The home folder goes with it.
class SettingsSandbox {
public:
    SettingsSandbox() : m_oldHome(qgetenv("HOME")), m_hadHome(qEnvironmentVariableIsSet("HOME")) {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("HOME", m_home.path().toLocal8Bit());
    }
    ~SettingsSandbox() {
        if (m_hadHome)
            qputenv("HOME", m_oldHome);
        else
            qunsetenv("HOME");
    }
    SettingsSandbox(const SettingsSandbox&) = delete;
    SettingsSandbox& operator=(const SettingsSandbox&) = delete;

private:
    QTemporaryDir m_home;
    QByteArray m_oldHome;
    bool m_hadHome;
};

}  // namespace corvantis::testing
