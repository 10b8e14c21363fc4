#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

namespace corvantis::testing {

// Keeps the program's settings away from the player's own: the configuration folder
// (XDG_CONFIG_HOME) is a folder of this object's own while it lives (so that tests running side
// by side do not share one file). The folder goes with it.
class SettingsSandbox {
public:
    SettingsSandbox() : m_old(qgetenv(kVariable)), m_hadOld(qEnvironmentVariableIsSet(kVariable)) {
        qputenv(kVariable, m_folder.path().toLocal8Bit());
    }
    ~SettingsSandbox() {
        if (m_hadOld)
            qputenv(kVariable, m_old);
        else
            qunsetenv(kVariable);
    }
    SettingsSandbox(const SettingsSandbox&) = delete;
    SettingsSandbox& operator=(const SettingsSandbox&) = delete;

    QString Folder() const { return m_folder.path(); }

private:
    static constexpr const char* kVariable = "XDG_CONFIG_HOME";
    QTemporaryDir m_folder;
    QByteArray m_old;
    bool m_hadOld;
};

}  // namespace corvantis::testing
