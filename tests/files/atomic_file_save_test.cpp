/*
 * Checks that SaveFileAtomically puts the complete new content under the target name, or reports a
 * reason and leaves what was there as it was. The tests compare the target's bytes and list its
 * folder afterwards, so a leftover working file shows up as well. SaveOptions lets them cut the
 * write short after a number of bytes, or run code just before the new file takes its name.
 * Permissions, links and a full disk are tested on POSIX systems, and file attributes, path
 * separators and device names on Windows.
 */
#include "atomic_file_save.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "last_name_check.h"
#include "temp_game_folder.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace corvantis {
namespace {

namespace fs = std::filesystem;
using testing::ListFiles;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Each test gets its own temporary folder, so a folder listing shows only what that test and its
// save have put there.
class AtomicFileSave : public ::testing::Test {
protected:
    fs::path Folder() const { return m_dir.path(); }
    fs::path Target() const { return Folder() / "Smith.act"; }

private:
    TempFolder m_dir;
};

TEST_F(AtomicFileSave, CreatesANewFile) {
    // The line break is compared byte for byte, so a save in text mode, which turns \n into \r\n
    // on Windows, would fail here.
    const SaveOutcome outcome = SaveFileAtomically(Target(), "new\r\ncontent");
    EXPECT_TRUE(outcome.written) << outcome.reason;
    EXPECT_EQ(outcome.reason, "");
    EXPECT_EQ(ReadBytes(Target()), "new\r\ncontent");
    EXPECT_EQ(ListFiles(Folder()), std::vector<std::string>{"Smith.act"});
}

TEST_F(AtomicFileSave, ReplacesAnExistingFileWithShorterContent) {
    // The old file is twice as long as the new one, so writing over it in place without truncating
    // would leave 1000 old bytes at the end.
    WriteBytes(Target(), std::string(2000, 'o'));
    const SaveOutcome outcome = SaveFileAtomically(Target(), std::string(1000, 'n'));
    EXPECT_TRUE(outcome.written) << outcome.reason;
    EXPECT_EQ(ReadBytes(Target()), std::string(1000, 'n'));
    EXPECT_EQ(ListFiles(Folder()), std::vector<std::string>{"Smith.act"});
}

TEST_F(AtomicFileSave, LeavesAReadOnlyFileAlone) {
    WriteBytes(Target(), "old");
    // On POSIX, renaming over a file needs write permission on the folder, not on the file. The
    // refusal therefore has to come from a check of the file itself.
    fs::permissions(Target(), fs::perms::owner_read | fs::perms::group_read);
    const SaveOutcome outcome = SaveFileAtomically(Target(), "new");
    EXPECT_FALSE(outcome.written);
    EXPECT_NE(outcome.reason.find("read-only"), std::string::npos) << outcome.reason;
    EXPECT_EQ(ReadBytes(Target()), "old");
    EXPECT_EQ(ListFiles(Folder()), std::vector<std::string>{"Smith.act"});
}

TEST_F(AtomicFileSave, ReportsAFolderInTheWayOrAMissingFolder) {
    fs::create_directory(Target());
    const SaveOutcome inTheWay = SaveFileAtomically(Target(), "x");
    EXPECT_FALSE(inTheWay.written);
    EXPECT_NE(inTheWay.reason.find("folder"), std::string::npos) << inTheWay.reason;
    EXPECT_TRUE(fs::is_empty(Target()));
    const SaveOutcome missing = SaveFileAtomically(Folder() / "no" / "Smith.act", "x");
    EXPECT_FALSE(missing.written);
    EXPECT_FALSE(missing.reason.empty());
    // A missing parent folder is reported, not created.
    EXPECT_FALSE(fs::exists(Folder() / "no"));
}

TEST_F(AtomicFileSave, KeepsTheOldFileWhenTheDiskRefusesMidFile) {
    const std::string content(1000, 'n');
    // Each limit is below the content's 1000 bytes, so every save breaks off early: before the
    // first byte, after it, around 512, and one byte short of the end.
    for (const std::size_t accepted : {0u, 1u, 511u, 512u, 999u}) {
        WriteBytes(Target(), "old content");
        const SaveOutcome outcome = SaveFileAtomically(Target(), content, SaveOptions{accepted});
        EXPECT_FALSE(outcome.written) << accepted;
        EXPECT_NE(outcome.reason.find("refused"), std::string::npos) << outcome.reason;
        EXPECT_EQ(ReadBytes(Target()), "old content") << accepted;
        EXPECT_EQ(ListFiles(Folder()), std::vector<std::string>{"Smith.act"}) << accepted;
    }
    // With no old file to keep, a save that fails after 500 of 1000 bytes must leave nothing
    // behind, not even a partial file.
    fs::remove(Target());
    EXPECT_FALSE(SaveFileAtomically(Target(), content, SaveOptions{500u}).written);
    EXPECT_TRUE(ListFiles(Folder()).empty());
}

#ifndef _WIN32

// The mask keeps the nine read, write and execute bits and drops set-user-ID, set-group-ID and the
// sticky bit.
fs::perms PermissionsOf(const fs::path& path) {
    return fs::status(path).permissions() & fs::perms::all;
}

// Sets the umask for the life of the object.
class Umask {
public:
    // umask() sets the new mask and returns the old one. The mask belongs to the whole process, so
    // the destructor has to put it back, or later tests would create files under the wrong one.
    explicit Umask(mode_t mask) : m_previous(::umask(mask)) {}
    ~Umask() { ::umask(m_previous); }

private:
    mode_t m_previous;
};

TEST_F(AtomicFileSave, GivesANewFileTheUsualPermissionsLessTheUmask) {
    using P = fs::perms;
    // A new file gets 0666 without the bits in the mask: 022 gives 0644, 077 gives 0600, and 0
    // leaves 0666.
    const struct {
        mode_t mask;
        fs::perms expected;
    } cases[] = {
        {022, P::owner_read | P::owner_write | P::group_read | P::others_read},
        {077, P::owner_read | P::owner_write},
        {0, P::owner_read | P::owner_write | P::group_read | P::group_write | P::others_read |
                P::others_write},
    };
    for (const auto& c : cases) {
        // The file of the previous row has to go, or the save would be a replacement and keep that
        // file's permissions.
        fs::remove(Target());
        {
            const Umask mask(c.mask);
            ASSERT_TRUE(SaveFileAtomically(Target(), "new").written);
        }
        EXPECT_EQ(PermissionsOf(Target()), c.expected) << std::oct << c.mask;
    }
}

TEST_F(AtomicFileSave, KeepsAReplacedFilesPermissionsWhateverTheUmask) {
    using P = fs::perms;
    for (const fs::perms kept : {P::owner_read | P::owner_write | P::group_read | P::others_read,
                                 P::owner_read | P::owner_write | P::group_all | P::others_all,
                                 P::owner_read | P::owner_write}) {
        WriteBytes(Target(), "old");
        fs::permissions(Target(), kept);
        {
            // This mask would show if it were applied: 0644 would become 0640, and 0677 would
            // become 0650.
            const Umask mask(027);
            ASSERT_TRUE(SaveFileAtomically(Target(), "new").written);
        }
        EXPECT_EQ(ReadBytes(Target()), "new");
        EXPECT_EQ(PermissionsOf(Target()), kept);
    }
}

// Someone who can write into the game's folders puts a link where the actor file goes.
TEST_F(AtomicFileSave, NeverWritesThroughALinkAtTheFilesPlace) {
    TempFolder outside;
    const fs::path victim = outside.path() / ".bashrc";
    WriteBytes(victim, "the user's own file");
    fs::create_directory(outside.path() / "folder");
    // The links lead to a file, to nothing, to a folder, and to nothing by a relative path. The
    // relative one is resolved from the link's own folder, which is why that name is looked for
    // there afterwards.
    const fs::path links[] = {victim, outside.path() / "nowhere", outside.path() / "folder",
                              "relative-nowhere"};
    for (const fs::path& to : links) {
        // Removing a symbolic link deletes the link and not what it points to, so the victim
        // survives from row to row.
        fs::remove(Target());
        fs::create_symlink(to, Target());
        const SaveOutcome outcome = SaveFileAtomically(Target(), "actor file");
        EXPECT_FALSE(outcome.written) << to;
        EXPECT_EQ(outcome.reason, "it is a link; it was not replaced") << to;
        EXPECT_TRUE(fs::is_symlink(Target())) << to;
        EXPECT_EQ(fs::read_symlink(Target()), to);
        EXPECT_EQ(ListFiles(Folder()), std::vector<std::string>{"Smith.act"}) << to;
    }
    EXPECT_EQ(ReadBytes(victim), "the user's own file");
    EXPECT_FALSE(fs::exists(outside.path() / "nowhere"));
    EXPECT_FALSE(fs::exists(Folder() / "relative-nowhere"));
    EXPECT_TRUE(fs::is_empty(outside.path() / "folder"));
}

// A link put in the file's place after the check: the new file replaces the link itself.
TEST_F(AtomicFileSave, ReplacesALinkThatAppearsAfterTheCheckRatherThanWriteThroughIt) {
    TempFolder outside;
    const fs::path victim = outside.path() / ".bashrc";
    WriteBytes(victim, "the user's own file");
    // Both ways of taking the name are covered, replacing a file that was there and creating one
    // where there was none.
    for (const bool existedBefore : {true, false}) {
        fs::remove(Target());
        if (existedBefore) WriteBytes(Target(), "old");
        SaveOptions options;
        // The swap happens once the save has already looked at the target. Removing a missing file
        // is no error, so the same code serves both rounds.
        options.beforeTakingTheName = [&] {
            fs::remove(Target());
            fs::create_symlink(victim, Target());
        };
        const SaveOutcome outcome = SaveFileAtomically(Target(), "new", options);
        EXPECT_TRUE(outcome.written) << outcome.reason;
        EXPECT_FALSE(fs::is_symlink(Target()));
        EXPECT_EQ(ReadBytes(Target()), "new");
        EXPECT_EQ(ReadBytes(victim), "the user's own file");
        EXPECT_EQ(ListFiles(Folder()), std::vector<std::string>{"Smith.act"});
    }
}

TEST_F(AtomicFileSave, WritesThroughALinkedFolderAbove) {
    TempFolder elsewhere;
    // Only a link at the file's own place is refused. One higher up the path is followed, and it
    // must still be a link after the save.
    fs::create_directory_symlink(elsewhere.path(), Folder() / "actor");
    const SaveOutcome outcome = SaveFileAtomically(Folder() / "actor" / "Smith.act", "new");
    EXPECT_TRUE(outcome.written) << outcome.reason;
    EXPECT_EQ(ReadBytes(elsewhere.path() / "Smith.act"), "new");
    EXPECT_TRUE(fs::is_symlink(Folder() / "actor"));
}

// A real full disk: a tiny memory file system, filled to the last block.
TEST_F(AtomicFileSave, KeepsTheOldFileOnAFullDisk) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
    const fs::path mountPoint = Folder() / "disk";
    fs::create_directory(mountPoint);
    if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    const fs::path target = mountPoint / "Smith.act";
    // The old file is written before the filler, while there is still room for it.
    WriteBytes(target, std::string(1000, 'o'));
    {
        std::FILE* filler = std::fopen((mountPoint / "filler").c_str(), "wb");
        const std::string block(4096, 'f');
        // fwrite may only fill the stdio buffer and report success, so each block is flushed to
        // make the file system refuse it once the 64 KB are used up.
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0) {
        }
        std::fclose(filler);
    }
    const SaveOutcome outcome = SaveFileAtomically(target, std::string(1000, 'n'));
    // Content and listing are read before the unmount, because a tmpfs loses its files with it.
    // The checks come afterwards.
    const std::string after = ReadBytes(target);
    const std::vector<std::string> files = ListFiles(mountPoint);
    umount(mountPoint.c_str());

    EXPECT_FALSE(outcome.written);
    EXPECT_NE(outcome.reason.find("refused"), std::string::npos) << outcome.reason;
    EXPECT_EQ(after, std::string(1000, 'o'));
    EXPECT_EQ(files, (std::vector<std::string>{"Smith.act", "filler"}));
}

#else

TEST_F(AtomicFileSave, LeavesAFileWithTheReadOnlyAttributeAlone) {
    WriteBytes(Target(), "old");
    // On Windows the read-only state is a file attribute, set here directly instead of through
    // fs::permissions.
    ASSERT_TRUE(::SetFileAttributesW(Target().c_str(), FILE_ATTRIBUTE_READONLY));
    const SaveOutcome outcome = SaveFileAtomically(Target(), "new");
    EXPECT_FALSE(outcome.written);
    EXPECT_NE(outcome.reason.find("read-only"), std::string::npos) << outcome.reason;
    EXPECT_EQ(ReadBytes(Target()), "old");
    EXPECT_EQ(ListFiles(Folder()), std::vector<std::string>{"Smith.act"});
}

TEST_F(AtomicFileSave, TakesBackslashAndSlashPaths) {
    fs::create_directory(Folder() / "actor");
    const std::wstring folder = Folder().wstring();
    // Both spellings name the same file, so the first round creates it and the second replaces it.
    for (const std::wstring& path :
         {folder + L"\\actor\\Smith.act", folder + L"/actor/Smith.act"}) {
        const SaveOutcome outcome = SaveFileAtomically(fs::path(path), "new");
        EXPECT_TRUE(outcome.written) << outcome.reason;
    }
    EXPECT_EQ(ReadBytes(Folder() / "actor" / "Smith.act"), "new");
    EXPECT_EQ(ListFiles(Folder()), std::vector<std::string>{"actor/Smith.act"});
}

// Windows itself never gives a device's name to a file, whatever the last name check says.
TEST_F(AtomicFileSave, IsRefusedADevicesNameByTheFileSystem) {
    // The names vary in case, extension and a blank before the dot, since a device name can be
    // recognised in each of these forms.
    for (const char* name :
         {"NUL", "con.act", "AUX.bio", "COM1.prf", "lpt2", "NUL .txt", "CONIN$"}) {
        const SaveOutcome outcome = SaveFileAtomically(Folder() / name, "bytes");
        EXPECT_FALSE(outcome.written) << name;
        EXPECT_FALSE(outcome.reason.empty()) << name;
        EXPECT_TRUE(ListFiles(Folder()).empty()) << name;
        // The last name check must refuse the same names by itself, so the player is stopped
        // before any save is tried.
        EXPECT_NE(CheckLastName(name), "") << name;
    }
}

#endif

}  // namespace
}  // namespace corvantis
