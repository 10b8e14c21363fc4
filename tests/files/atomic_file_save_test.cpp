#include "atomic_file_save.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "temp_game_folder.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;
using testing::ListFiles;
using testing::ReadBytes;
using testing::WriteBytes;

class AtomicFileSave : public ::testing::Test {
protected:
    fs::path Folder() const { return m_dir.path().toStdString(); }
    fs::path Target() const { return Folder() / "Smith.act"; }

private:
    QTemporaryDir m_dir;
};

TEST_F(AtomicFileSave, CreatesANewFileForItsOwnerOnly) {
    const mode_t oldMask = umask(0);
    const SaveOutcome outcome = SaveFileAtomically(Target(), "new\r\ncontent");
    umask(oldMask);
    EXPECT_TRUE(outcome.written) << outcome.reason;
    EXPECT_EQ(ReadBytes(Target()), "new\r\ncontent");
    EXPECT_EQ(fs::status(Target()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ListFiles(Folder()), std::vector<std::string>{"Smith.act"});
}

TEST_F(AtomicFileSave, ReplacesAnExistingFileKeepingItsPermissions) {
    WriteBytes(Target(), std::string(2000, 'o'));
    const fs::perms shared = fs::perms::owner_read | fs::perms::owner_write |
                             fs::perms::group_read | fs::perms::others_read;
    fs::permissions(Target(), shared);
    EXPECT_TRUE(SaveFileAtomically(Target(), std::string(1000, 'n')).written);
    EXPECT_EQ(ReadBytes(Target()), std::string(1000, 'n'));
    EXPECT_EQ(fs::status(Target()).permissions() & fs::perms::all, shared);
    EXPECT_EQ(ListFiles(Folder()), std::vector<std::string>{"Smith.act"});
}

TEST_F(AtomicFileSave, LeavesAReadOnlyFileAlone) {
    WriteBytes(Target(), "old");
    fs::permissions(Target(), fs::perms::owner_read | fs::perms::group_read);
    const SaveOutcome outcome = SaveFileAtomically(Target(), "new");
    EXPECT_FALSE(outcome.written);
    EXPECT_NE(outcome.reason.find("read-only"), std::string::npos) << outcome.reason;
    EXPECT_EQ(ReadBytes(Target()), "old");
    EXPECT_EQ(ListFiles(Folder()), std::vector<std::string>{"Smith.act"});
}

TEST_F(AtomicFileSave, ReportsAFolderInTheWayOrAMissingFolder) {
    fs::create_directory(Target());
    EXPECT_NE(SaveFileAtomically(Target(), "x").reason.find("folder"), std::string::npos);
    const SaveOutcome missing = SaveFileAtomically(Folder() / "no" / "Smith.act", "x");
    EXPECT_FALSE(missing.written);
    EXPECT_FALSE(missing.reason.empty());
    EXPECT_FALSE(fs::exists(Folder() / "no"));
}

TEST_F(AtomicFileSave, KeepsTheOldFileWhenTheDiskRefusesMidFile) {
    const std::string content(1000, 'n');
    for (const std::size_t accepted : {0u, 1u, 511u, 512u, 999u}) {
        WriteBytes(Target(), "old content");
        const SaveOutcome outcome = SaveFileAtomically(Target(), content, SaveOptions{accepted});
        EXPECT_FALSE(outcome.written) << accepted;
        EXPECT_NE(outcome.reason.find("refused"), std::string::npos) << outcome.reason;
        EXPECT_EQ(ReadBytes(Target()), "old content") << accepted;
        EXPECT_EQ(ListFiles(Folder()), std::vector<std::string>{"Smith.act"}) << accepted;
    }
    fs::remove(Target());
    EXPECT_FALSE(SaveFileAtomically(Target(), content, SaveOptions{500u}).written);
    EXPECT_TRUE(ListFiles(Folder()).empty());
}

// A real full disk: a tiny memory file system, filled to the last block.
TEST_F(AtomicFileSave, KeepsTheOldFileOnAFullDisk) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
    const fs::path mountPoint = Folder() / "disk";
    fs::create_directory(mountPoint);
    if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    const fs::path target = mountPoint / "Smith.act";
    WriteBytes(target, std::string(1000, 'o'));
    {
        std::FILE* filler = std::fopen((mountPoint / "filler").c_str(), "wb");
        const std::string block(4096, 'f');
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0) {
        }
        std::fclose(filler);
    }
    const SaveOutcome outcome = SaveFileAtomically(target, std::string(1000, 'n'));
    const std::string after = ReadBytes(target);
    const std::vector<std::string> files = ListFiles(mountPoint);
    umount(mountPoint.c_str());

    EXPECT_FALSE(outcome.written);
    EXPECT_NE(outcome.reason.find("refused"), std::string::npos) << outcome.reason;
    EXPECT_EQ(after, std::string(1000, 'o'));
    EXPECT_EQ(files, (std::vector<std::string>{"Smith.act", "filler"}));
}

}  // namespace
}  // namespace corvantis
