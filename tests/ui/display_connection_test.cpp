#include "display_connection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

TEST(PluginFolderFromQtConf, FollowsPrefixAndPluginsAsQtReadsThem) {
    const struct {
        const char* conf;  // nullptr: no qt.conf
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
        EXPECT_EQ(PluginFolderFromQtConf(bin).toStdString(), expected.toStdString())
            << (row.conf ? row.conf : "no qt.conf");
    }
}

}  // namespace
}  // namespace corvantis
