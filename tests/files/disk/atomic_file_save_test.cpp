/*
 * Checks that SaveFileAtomically puts the whole new content in place or leaves what was there,
 * with a reason for the refusal. The new bytes go to a temporary file in the target's folder,
 * which then takes the target's name, so the tests compare content, reason and folder listing to
 * catch damage and leftovers alike. Hooks in SaveOptions stand in for a disk that refuses, for a
 * change made just before the name is taken and for a file the system will not change.
 * Permissions, ownership, links and attributes are checked per platform, and ReplaceRefusal must
 * foretell a refusal without touching anything.
 */
#include "atomic_file_save.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>

#include "immutable_file.h"
#include "last_name_check.h"
#include "temporary_files.h"
#include "temp_game_folder.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace corvantis {
namespace {

namespace fs = std::filesystem;
using testing::ListFiles;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Gives each test its own empty folder. Target() is only a path: nothing exists there until a test
// writes it.
class AtomicFileSave : public ::testing::Test {
protected:
    fs::path Folder() const { return m_dir.path(); }
    fs::path Target() const { return Folder() / "Smith.act"; }

private:
    TempFolder m_dir;
};

TEST_F(AtomicFileSave, CreatesANewFile) {
    const SaveOutcome outcome = SaveFileAtomically(Target(), "new\r\ncontent");
    EXPECT_TRUE(outcome.written) << outcome.reason;
    EXPECT_EQ(outcome.reason, "");
    EXPECT_EQ(ReadBytes(Target()), "new\r\ncontent");
    // A listing with just the target shows that the temporary file is gone after a successful
    // save.
    EXPECT_EQ(ListFiles(Folder()), std::vector<std::string>{"Smith.act"});
}

TEST_F(AtomicFileSave, ReplacesAnExistingFileWithShorterContent) {
    // The old file is twice as long as the new content, so writing over it without cutting it
    // would leave 1000 old bytes at the end.
    WriteBytes(Target(), std::string(2000, 'o'));
    const SaveOutcome outcome = SaveFileAtomically(Target(), std::string(1000, 'n'));
    EXPECT_TRUE(outcome.written) << outcome.reason;
    EXPECT_EQ(ReadBytes(Target()), std::string(1000, 'n'));
    EXPECT_EQ(ListFiles(Folder()), std::vector<std::string>{"Smith.act"});
}

TEST_F(AtomicFileSave, LeavesAReadOnlyFileAlone) {
    WriteBytes(Target(), "old");
    // On POSIX a rename needs write permission on the folder, not on the file it replaces. A
    // read-only file therefore stays only because the save looks for it and refuses.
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
    // The save does not create missing folders on the way to its target.
    EXPECT_FALSE(fs::exists(Folder() / "no"));
}

TEST_F(AtomicFileSave, KeepsTheOldFileWhenTheDiskRefusesMidFile) {
    const std::string content(1000, 'n');
    // The number is how many bytes are accepted before the simulated refusal. All five are below
    // the 1000 bytes of content, so each save must fail, from before the first byte (0) to one
    // short of the end (999).
    for (const std::size_t accepted : {0u, 1u, 511u, 512u, 999u}) {
        WriteBytes(Target(), "old content");
        const SaveOutcome outcome = SaveFileAtomically(Target(), content, SaveOptions{accepted});
        EXPECT_FALSE(outcome.written) << accepted;
        EXPECT_NE(outcome.reason.find("refused"), std::string::npos) << outcome.reason;
        EXPECT_EQ(ReadBytes(Target()), "old content") << accepted;
        EXPECT_EQ(ListFiles(Folder()), std::vector<std::string>{"Smith.act"}) << accepted;
    }
    // With no earlier file to keep, a failed save must leave the folder empty, with neither a
    // partial target nor a temporary file.
    fs::remove(Target());
    EXPECT_FALSE(SaveFileAtomically(Target(), content, SaveOptions{500u}).written);
    EXPECT_TRUE(ListFiles(Folder()).empty());
}

#ifndef _WIN32

// Keeps only the nine read, write and execute bits, so that set-id and sticky bits do not enter
// the comparisons.
fs::perms PermissionsOf(const fs::path& path) {
    return fs::status(path).permissions() & fs::perms::all;
}

// Sets the umask for the life of the object.
class Umask {
public:
    // umask sets the new mask and returns the old one in a single call. The mask belongs to the
    // whole process, so the destructor must put it back, even when a failed ASSERT leaves the
    // scope early.
    explicit Umask(mode_t mask) : m_previous(::umask(mask)) {}
    ~Umask() { ::umask(m_previous); }

private:
    mode_t m_previous;
};

TEST_F(AtomicFileSave, GivesANewFileTheUsualPermissionsLessTheUmask) {
    using P = fs::perms;
    // A new file starts from 0666 and loses the bits in the mask: 022 gives 0644, 077 gives 0600
    // and 0 leaves 0666.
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
        // Without this the second and third saves would replace a file and keep its permissions,
        // and the mask would not be tested.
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
    // The modes are 0644, 0677 and 0600. Under the mask 027 used below, the first two would shrink
    // to 0640 and 0650 if the umask were applied to them; the third shows that a private file is
    // not opened up.
    for (const fs::perms kept : {P::owner_read | P::owner_write | P::group_read | P::others_read,
                                 P::owner_read | P::owner_write | P::group_all | P::others_all,
                                 P::owner_read | P::owner_write}) {
        WriteBytes(Target(), "old");
        fs::permissions(Target(), kept);
        {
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
    // The links lead to an existing file, to nothing, to a folder and, by a relative path, to
    // nothing in the target's own folder. The dangling ones matter because opening such a link to
    // create a file would make one where it points.
    const fs::path links[] = {victim, outside.path() / "nowhere", outside.path() / "folder",
                              "relative-nowhere"};
    for (const fs::path& to : links) {
        // Removes the link itself, not what it points to, so the outside files last through the
        // loop.
        fs::remove(Target());
        fs::create_symlink(to, Target());
        const SaveOutcome outcome = SaveFileAtomically(Target(), "actor file");
        EXPECT_FALSE(outcome.written) << to;
        EXPECT_EQ(outcome.reason, "it is a link; it was not replaced") << to;
        EXPECT_TRUE(fs::is_symlink(Target())) << to;
        // The link must still hold the same destination, not merely be some link.
        EXPECT_EQ(fs::read_symlink(Target()), to);
        EXPECT_EQ(ListFiles(Folder()), std::vector<std::string>{"Smith.act"}) << to;
    }
    EXPECT_EQ(ReadBytes(victim), "the user's own file");
    EXPECT_FALSE(fs::exists(outside.path() / "nowhere"));
    EXPECT_FALSE(fs::exists(Folder() / "relative-nowhere"));
    EXPECT_TRUE(fs::is_empty(outside.path() / "folder"));
}

// A link or a read-only file put in the file's place after the checks, while the new bytes were
// being written: it is left alone, and said so.
TEST_F(AtomicFileSave, LeavesALinkOrReadOnlyFilePlantedBeforeTheRenameAlone) {
    TempFolder outside;
    const fs::path victim = outside.path() / ".bashrc";
    WriteBytes(victim, "the user's own file");
    struct Case {
        const char* planted;
        std::function<void()> plant;
        const char* reason;
    };
    // Each case pairs something planted at the target with the exact reason expected, the same
    // wording as when it is found there at the start.
    const Case cases[] = {
        {"a link", [&] { fs::create_symlink(victim, Target()); },
         "it is a link; it was not replaced"},
        {"a read-only file",
         [&] {
             WriteBytes(Target(), "planted");
             fs::permissions(Target(), fs::perms::owner_read | fs::perms::others_read);
         },
         "the existing file is read-only, so it was left as it was"},
    };
    for (const Case& c : cases) {
        // A save that found a file and one that found nothing must both notice the plant, so each
        // case runs with and without an old file.
        for (const bool existedBefore : {true, false}) {
            // symlink_status looks at the entry itself. Following a planted link would find the
            // victim a regular file, and the next line would then change the victim's permissions.
            if (fs::is_regular_file(fs::symlink_status(Target())))
                fs::permissions(Target(), fs::perms::owner_write, fs::perm_options::add);
            fs::remove(Target());
            if (existedBefore) WriteBytes(Target(), "old");
            SaveOptions options;
            // Runs once the new bytes are written and before they take the target's name. The old
            // file is removed first because create_symlink fails on a name that exists.
            options.beforeTakingTheName = [&] {
                fs::remove(Target());
                c.plant();
            };
            const SaveOutcome outcome = SaveFileAtomically(Target(), "new", options);
            EXPECT_FALSE(outcome.written) << c.planted;
            EXPECT_EQ(outcome.reason, c.reason) << c.planted;
            if (fs::is_symlink(Target()))
                EXPECT_EQ(fs::read_symlink(Target()), victim);
            else
                EXPECT_EQ(ReadBytes(Target()), "planted") << c.planted;
            EXPECT_EQ(ReadBytes(victim), "the user's own file");
            // The refused save must also clear away the temporary file it had already written.
            EXPECT_EQ(ListFiles(Folder()), std::vector<std::string>{"Smith.act"}) << c.planted;
        }
    }
}

// Only a link at the file's own place is refused. A linked folder higher in the path is followed,
// so a game folder kept elsewhere still works, and the link itself stays.
TEST_F(AtomicFileSave, WritesThroughALinkedFolderAbove) {
    TempFolder elsewhere;
    fs::create_directory_symlink(elsewhere.path(), Folder() / "actor");
    const SaveOutcome outcome = SaveFileAtomically(Folder() / "actor" / "Smith.act", "new");
    EXPECT_TRUE(outcome.written) << outcome.reason;
    EXPECT_EQ(ReadBytes(elsewhere.path() / "Smith.act"), "new");
    EXPECT_TRUE(fs::is_symlink(Folder() / "actor"));
}

// What another program put at the file's place lends the new file nothing: a socket or a FIFO
// is replaced by an ordinary file with the usual permissions.
TEST_F(AtomicFileSave, TakesPermissionsOnlyFromARegularFile) {
    // Fixes the mask so that the usual permissions are 0644 whatever the environment.
    const Umask mask(022);
    for (const bool socket : {true, false}) {
        fs::remove(Target());
        if (socket) {
            // Binding a UNIX socket creates an entry at its path, and closing the descriptor does
            // not remove it.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // The address was zeroed and one byte is held back, so the path stays terminated even
            // when it fills the field.
            std::strncpy(address.sun_path, Target().c_str(), sizeof address.sun_path - 1);
            ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            ::close(fd);
        } else {
            ASSERT_EQ(::mkfifo(Target().c_str(), 0755), 0);
        }
        // Gives both kinds the same mode whatever the umask did at their creation. The execute
        // bits in 0755 are the telltale: if the save copied this mode, the result would not be
        // 0644.
        ASSERT_EQ(::chmod(Target().c_str(), 0755), 0);
        const SaveOutcome outcome = SaveFileAtomically(Target(), "new");
        EXPECT_TRUE(outcome.written) << outcome.reason;
        EXPECT_TRUE(fs::is_regular_file(Target()));
        EXPECT_EQ(ReadBytes(Target()), "new");
        using P = fs::perms;
        EXPECT_EQ(PermissionsOf(Target()),
                  P::owner_read | P::owner_write | P::group_read | P::others_read)
            << (socket ? "socket" : "FIFO");
    }
}

// Runs `body` as another user (the effective user only, so that it can come back).
template <typename Body>
void AsUser(uid_t user, gid_t group, Body body) {
    // The group changes first, since a process that has given up root may no longer take any group
    // it likes. The way back runs in reverse: root is regained before the group is restored. The
    // body has to return normally for that to happen, and a failed ASSERT here ends only this
    // helper, not the test that called it.
    ASSERT_EQ(::setegid(group), 0);
    ASSERT_EQ(::seteuid(user), 0);
    body();
    ASSERT_EQ(::seteuid(0), 0);
    ASSERT_EQ(::setegid(0), 0);
}

// Plain numeric ids, which need no matching accounts on the machine. User and group differ so that
// swapping them would show.
constexpr uid_t kPlayer = 4242;
constexpr gid_t kPlayersGroup = 4243;

// An administrator's save leaves the player's files the player's.
TEST_F(AtomicFileSave, KeepsTheOwnerAndGroupOfAReplacedFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    WriteBytes(Target(), "the player's");
    ASSERT_EQ(::chown(Target().c_str(), kPlayer, kPlayersGroup), 0);
    // 0640 is not what a new file gets under the common umask 022, which is 0644, so finding it
    // afterwards shows that it was carried over.
    ASSERT_EQ(::chmod(Target().c_str(), 0640), 0);
    const SaveOutcome outcome = SaveFileAtomically(Target(), "new");
    EXPECT_TRUE(outcome.written) << outcome.reason;
    struct stat after {};
    ASSERT_EQ(::stat(Target().c_str(), &after), 0);
    // The save runs as root, so its temporary file starts out as root's; the owner has to be
    // handed over for this to hold.
    EXPECT_EQ(after.st_uid, kPlayer);
    EXPECT_EQ(after.st_gid, kPlayersGroup);
    EXPECT_EQ(after.st_mode & 0777, 0640u);
    EXPECT_EQ(ReadBytes(Target()), "new");
}

// A file another user may write but this one may not is not "read-only": the player is told the
// true cause.
TEST_F(AtomicFileSave, TellsAPermissionRefusalFromAReadOnlyFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as two users needs root";
    // Lets the other user create and rename files in this folder, so that a refusal comes from the
    // existing file and not from the folder.
    ASSERT_EQ(::chmod(Folder().c_str(), 0777), 0);
    struct Case {
        mode_t mode;
        const char* reason;
    };
    // With 0644 the owner may still write, so the file is not read-only and the refusal is about
    // the player's rights. With 0444 nobody has a write bit, and read-only is the true cause.
    const Case cases[] = {
        {0644,
         "you may not replace it: the system does not let you change the existing file, so it "
         "was left as it was"},
        {0444, "the existing file is read-only, so it was left as it was"},
    };
    for (const Case& c : cases) {
        // Written outside AsUser, so the file belongs to root. The cleanup at the end of the loop
        // runs as root too.
        WriteBytes(Target(), "root's");
        ASSERT_EQ(::chmod(Target().c_str(), c.mode), 0);
        SaveOutcome outcome;
        AsUser(kPlayer, kPlayersGroup, [&] { outcome = SaveFileAtomically(Target(), "new"); });
        EXPECT_FALSE(outcome.written);
        EXPECT_EQ(outcome.reason, c.reason) << std::oct << c.mode;
        EXPECT_EQ(ReadBytes(Target()), "root's");
        EXPECT_EQ(ListFiles(Folder()), std::vector<std::string>{"Smith.act"});
        fs::remove(Target());
    }
}

// A save killed before its file took the target's name leaves its temporary file; the next save
// of that file removes it.
TEST_F(AtomicFileSave, RemovesTheLeftoverOfAKilledSave) {
    WriteBytes(Target(), "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SaveOptions options;
        // _exit ends the child on the spot, with no destructors run, so neither the save's own
        // cleanup nor the fixture's folder removal happens. Status 0 means this point was reached;
        // the status 1 further down means the save returned without getting here.
        options.beforeTakingTheName = [] { ::_exit(0); };
        SaveFileAtomically(Target(), "killed", options);
        ::_exit(1);
    }
    int status = 0;
    // Waiting also reaps the child, so its process id is no longer held by a finished process when
    // the next save meets the leftover.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::vector<std::string> left = ListFiles(Folder());
    ASSERT_EQ(left.size(), 2u);
    // The temporary file's name carries the id of the process that made it, which ties this
    // leftover to the killed child.
    EXPECT_EQ(TemporaryFileProcess(left[0], "Smith.act"), static_cast<std::uint64_t>(child))
        << left[0];
    EXPECT_EQ(ReadBytes(Target()), "old");

    // One ordinary save of the same target both replaces the file and clears the leftover.
    ASSERT_TRUE(SaveFileAtomically(Target(), "new").written);
    EXPECT_EQ(ListFiles(Folder()), std::vector<std::string>{"Smith.act"});
    EXPECT_EQ(ReadBytes(Target()), "new");
}

// A real full disk: a tiny memory file system, filled to the last block.
TEST_F(AtomicFileSave, KeepsTheOldFileOnAFullDisk) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
    const fs::path mountPoint = Folder() / "disk";
    fs::create_directory(mountPoint);
    // The size caps the file system at 64 KiB, small enough to fill at once.
    if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    const fs::path target = mountPoint / "Smith.act";
    // Written before the filler, while there is still room for it.
    WriteBytes(target, std::string(1000, 'o'));
    {
        std::FILE* filler = std::fopen((mountPoint / "filler").c_str(), "wb");
        const std::string block(4096, 'f');
        // Flushing after each block passes it to the file system at once, so a refusal ends the
        // loop instead of waiting in the stream's buffer. At most 15 whole blocks of 4096 bytes
        // fit beside the old file when it takes one 4 KiB page of the 64 KiB.
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0) {
        }
        std::fclose(filler);
    }
    const SaveOutcome outcome = SaveFileAtomically(target, std::string(1000, 'n'));
    // Content and listing are collected now because they vanish with the mount. The checks wait
    // until after the unmount, so a failed one cannot leave the disk mounted inside the folder to
    // be deleted.
    const std::string after = ReadBytes(target);
    const std::vector<std::string> files = ListFiles(mountPoint);
    umount(mountPoint.c_str());

    EXPECT_FALSE(outcome.written);
    // The same word is expected as for the simulated refusal, so both take the player to the same
    // cause.
    EXPECT_NE(outcome.reason.find("refused"), std::string::npos) << outcome.reason;
    EXPECT_EQ(after, std::string(1000, 'o'));
    EXPECT_EQ(files, (std::vector<std::string>{"Smith.act", "filler"}));
}

#else

TEST_F(AtomicFileSave, LeavesAFileWithTheReadOnlyAttributeAlone) {
    WriteBytes(Target(), "old");
    // The attribute is set through the Windows call itself, not through the permissions of the C++
    // library as in the earlier read-only test.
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
    // The first path creates the file and the second replaces it. Had either separator been
    // misread, the listing below would show a second entry.
    for (const std::wstring& path :
         {folder + L"\\actor\\Smith.act", folder + L"/actor/Smith.act"}) {
        const SaveOutcome outcome = SaveFileAtomically(fs::path(path), "new");
        EXPECT_TRUE(outcome.written) << outcome.reason;
    }
    EXPECT_EQ(ReadBytes(Folder() / "actor" / "Smith.act"), "new");
    EXPECT_EQ(ListFiles(Folder()), std::vector<std::string>{"actor/Smith.act"});
}

// The file a short alias such as JOHNSO~1.ACT stands for, or nothing when Windows (or Wine)
// gives the file no alias.
std::optional<std::wstring> ShortAlias(const fs::path& file) {
    wchar_t alias[MAX_PATH];
    const DWORD length = ::GetShortPathNameW(file.c_str(), alias, MAX_PATH);
    // Zero means the call failed. On success the length leaves out the terminator, so MAX_PATH or
    // more means the buffer was too small and holds no usable name.
    if (length == 0 || length >= MAX_PATH) return std::nullopt;
    const std::wstring name = fs::path(alias).filename().native();
    // A file without an alias gets its own long name back. Case is ignored because Windows names
    // do not differ by it.
    if (_wcsicmp(name.c_str(), file.filename().c_str()) == 0) return std::nullopt;
    return name;
}

// A last name equal to another operative's alias leads to that operative's file: it is refused.
TEST_F(AtomicFileSave, RefusesANameThatIsAnotherFilesShortAlias) {
    // Twelve letters before the extension are too many for an 8.3 name, so a file system that
    // makes aliases gives this file one.
    WriteBytes(Folder() / "Johnsonville.act", "Johnsonville's");
    const std::optional<std::wstring> alias = ShortAlias(Folder() / "Johnsonville.act");
    if (!alias) GTEST_SKIP() << "this file system gives no short aliases";
    const SaveOutcome outcome = SaveFileAtomically(Folder() / *alias, "new");
    EXPECT_FALSE(outcome.written);
    // The reason names the long file name, so the player learns which file is in the way.
    // Replacing through the alias would have destroyed that file.
    EXPECT_EQ(outcome.reason,
              "another file, Johnsonville.act, answers to this name; it was left as it was");
    EXPECT_EQ(ReadBytes(Folder() / "Johnsonville.act"), "Johnsonville's");
    EXPECT_EQ(ListFiles(Folder()), std::vector<std::string>{"Johnsonville.act"});
}

// The temporary file does not show in the game's folders; the new content shows as the file it
// replaces did, and a new file as an ordinary one.
TEST_F(AtomicFileSave, HidesItsTemporaryFileAndKeepsAReplacedFilesAttributes) {
    // Zero stands for no file beforehand, so the first round creates a new file and the other two
    // replace a hidden one.
    for (const DWORD before :
         {DWORD{0}, DWORD{FILE_ATTRIBUTE_HIDDEN}, DWORD{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE}}) {
        fs::remove(Target());
        if (before != 0) {
            WriteBytes(Target(), "old");
            ASSERT_TRUE(::SetFileAttributesW(Target().c_str(), before));
        }
        DWORD temporaryAttributes = 0;
        SaveOptions options;
        // Looks in the folder while the temporary file still has its own name. Any entry other
        // than the target is that file.
        options.beforeTakingTheName = [&] {
            for (const auto& entry : fs::directory_iterator(Folder()))
                if (entry.path().filename() != Target().filename())
                    temporaryAttributes = ::GetFileAttributesW(entry.path().c_str());
        };
        const SaveOutcome outcome = SaveFileAtomically(Target(), "new", options);
        EXPECT_TRUE(outcome.written) << outcome.reason;
        // Only the hidden attribute: Wine keeps no temporary attribute on its files.
        EXPECT_TRUE(temporaryAttributes & FILE_ATTRIBUTE_HIDDEN) << temporaryAttributes;
        const DWORD after = ::GetFileAttributesW(Target().c_str());
        // The temporary attribute must be gone and the hidden one must match the old file's: clear
        // for 0, set for the other two. The archive bit is masked out on both sides, so it plays
        // no part.
        EXPECT_EQ(after & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY),
                  before & FILE_ATTRIBUTE_HIDDEN)
            << before;
        EXPECT_EQ(ReadBytes(Target()), "new");
        EXPECT_EQ(ListFiles(Folder()), std::vector<std::string>{"Smith.act"});
    }
}

// Windows itself never gives a device's name to a file, whatever the last name check says.
TEST_F(AtomicFileSave, IsRefusedADevicesNameByTheFileSystem) {
    // The names vary in case, extension and a space before the extension, as Windows may take such
    // forms for the device as well.
    for (const char* name :
         {"NUL", "con.act", "AUX.bio", "COM1.prf", "lpt2", "NUL .txt", "CONIN$"}) {
        const SaveOutcome outcome = SaveFileAtomically(Folder() / name, "bytes");
        EXPECT_FALSE(outcome.written) << name;
        EXPECT_FALSE(outcome.reason.empty()) << name;
        EXPECT_TRUE(ListFiles(Folder()).empty()) << name;
        // The last name check must refuse the same names, so a player is stopped before a save is
        // tried.
        EXPECT_NE(CheckLastName(name), "") << name;
    }
}

#endif

// What a save would refuse, told beforehand and without changing anything.
TEST_F(AtomicFileSave, TellsBeforehandWhetherAFileCouldBeReplaced) {
    // ReplaceRefusal returns an empty string when the file could be replaced, and otherwise a
    // reason that must contain reasonPart.
    struct Case {
        const char* what;
        std::function<void(const fs::path& target)> prepare;
        SaveOptions options;
        const char* reasonPart;  // nothing: it could be replaced
    };
    const auto existing = [](const fs::path& target) { WriteBytes(target, "old"); };
    // The last two cases simulate the system's refusal through a predicate on the path. True for
    // Smith.act means that the existing file may not be changed; true for other names means that
    // the folder accepts no new file beside it.
    const Case cases[] = {
        {"nothing there yet", [](const fs::path&) {}, {}, nullptr},
        {"a file there", existing, {}, nullptr},
        {"a read-only file",
         [&](const fs::path& target) {
             existing(target);
             fs::permissions(target, fs::perms::owner_read);
         },
         {}, "read-only"},
        {"a folder in the way", [](const fs::path& target) { fs::create_directory(target); }, {},
         "folder"},
        {"a file the system refuses to change", existing,
         SaveOptions{std::nullopt, nullptr,
                     [](const fs::path& path) { return path.filename() == "Smith.act"; }},
         "refuses to change"},
        {"a folder that takes no file", [](const fs::path&) {},
         SaveOptions{std::nullopt, nullptr,
                     [](const fs::path& path) { return path.filename() != "Smith.act"; }},
         "takes no new file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case keeps a read-only file or a folder in the way from reaching
        // the next one.
        TempFolder folder;
        const fs::path target = folder.path() / "Smith.act";
        c.prepare(target);
        const std::vector<std::string> before = ListFiles(folder.path());
        const std::string refusal = ReplaceRefusal(target, c.options);
        if (c.reasonPart) {
            EXPECT_NE(refusal.find(c.reasonPart), std::string::npos) << refusal;
        } else {
            EXPECT_EQ(refusal, "");
        }
        // The same listing before and after shows that the question left no trial file behind and
        // removed nothing.
        EXPECT_EQ(ListFiles(folder.path()), before);
        // Skips the cases with nothing or a folder at the target, which have no content to
        // compare.
        if (fs::is_regular_file(target)) {
            EXPECT_EQ(ReadBytes(target), "old");
        }
    }
}

// An immutable file (Linux), which not even an administrator may change: the check says so,
// and a save leaves it as it was. Where the mark cannot be set, the case above stands in.
TEST_F(AtomicFileSave, TellsAnImmutableFileCannotBeReplaced) {
    WriteBytes(Target(), "old");
    // As a local it is destroyed before the fixture's folder, which is a member of the test
    // object.
    const testing::ImmutableFile immutable(Target());
    if (!immutable.Held()) GTEST_SKIP() << "no immutable files here";
    EXPECT_NE(ReplaceRefusal(Target()).find("refuses to change"), std::string::npos)
        << ReplaceRefusal(Target());
    // The save itself must agree with the answer ReplaceRefusal gave beforehand.
    EXPECT_FALSE(SaveFileAtomically(Target(), "new").written);
    EXPECT_EQ(ReadBytes(Target()), "old");
    EXPECT_EQ(ListFiles(Folder()), std::vector<std::string>{"Smith.act"});
}

}  // namespace
}  // namespace corvantis
