/*
 * Runs ReadBoundedFile against real files, folders, links and devices and checks the status and
 * bytes it hands back. Callers must go by the status, since empty bytes come with a refused file
 * as well as with an empty one. The POSIX part swaps what stands at the name through two hooks in
 * FileReadSeams, one before the open and one after it, and runs the reader on a thread of its own
 * so that a wait can be noticed.
 */
#include "bounded_file_read.h"

#include <gtest/gtest.h>

#include <functional>

#include "temp_game_folder.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#endif

namespace corvantis {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempGameFolder;
using testing::WriteBytes;

TEST(ReadBoundedFile, ReadsEveryByteOfASmallFile) {
    TempGameFolder folder;
    const fs::path file = folder.root() / "a.act";
    // The explicit length carries the string past the NUL; without it the constructor would stop
    // after five bytes. A text-mode read on Windows would change the CR LF and stop at 0x1a.
    const std::string bytes("\"x\"\r\n\0\xff\x1a end", 11);
    WriteBytes(file, bytes);
    const BoundedFileRead read = ReadBoundedFile(file);
    EXPECT_EQ(read.status, FileReadStatus::Read);
    EXPECT_EQ(read.bytes, bytes);
}

TEST(ReadBoundedFile, ReadsAFileOfExactlyTheLimitAndRefusesOneByteMore) {
    TempGameFolder folder;
    const fs::path file = folder.root() / "a.act";
    WriteBytes(file, std::string(kMaxCharacterFileBytes, 'x'));
    EXPECT_EQ(ReadBoundedFile(file).bytes.size(), kMaxCharacterFileBytes);
    WriteBytes(file, std::string(kMaxCharacterFileBytes + 1, 'x'));
    const BoundedFileRead read = ReadBoundedFile(file);
    EXPECT_EQ(read.status, FileReadStatus::TooLarge);
    // A refused file gives no bytes at all, not the part that would fit.
    EXPECT_EQ(read.bytes, "");
    EXPECT_EQ(fs::file_size(file), kMaxCharacterFileBytes + 1);  // left as it was
}

TEST(ReadBoundedFile, TellsMissingFilesAndFoldersApart) {
    TempGameFolder folder;
    EXPECT_EQ(ReadBoundedFile(folder.root() / "none.act").status, FileReadStatus::Missing);
    EXPECT_EQ(ReadBoundedFile(folder.root() / "no/folder/none.act").status,
              FileReadStatus::Missing);
    EXPECT_EQ(ReadBoundedFile(folder.root() / "data").status, FileReadStatus::NotAFile);
}

TEST(ReadBoundedFile, ReadsAnEmptyFile) {
    TempGameFolder folder;
    WriteBytes(folder.root() / "empty.act", "");
    const BoundedFileRead read = ReadBoundedFile(folder.root() / "empty.act");
    EXPECT_EQ(read.status, FileReadStatus::Read);
    EXPECT_EQ(read.bytes, "");
}

TEST(ReadBoundedFile, HonoursASmallerLimit) {
    TempGameFolder folder;
    WriteBytes(folder.root() / "a.act", "12345");
    EXPECT_EQ(ReadBoundedFile(folder.root() / "a.act", 5).status, FileReadStatus::Read);
    EXPECT_EQ(ReadBoundedFile(folder.root() / "a.act", 4).status, FileReadStatus::TooLarge);
}

#ifndef _WIN32

// Another program swaps the file for a FIFO (or a link to a device) between the reader's steps.
// Nothing at the name may hold the reader up, and what took the name's place is never read.
TEST(ReadBoundedFile, NeverWaitsForWhatTakesTheFilesPlace) {
    TempGameFolder folder;
    const fs::path file = folder.root() / "Smith.act";
    const auto putFifo = [&] {
        // mkfifo fails if the name is taken, so the old entry goes first. Removing a name that is
        // not there is no error.
        fs::remove(file);
        ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    };
    const auto putDevice = [&] {
        fs::remove(file);
        fs::create_symlink("/dev/zero", file);
    };
    const auto putFile = [&] {
        // Without the removal the bytes would go to the FIFO still at the name instead of into a
        // new file.
        fs::remove(file);
        WriteBytes(file, "the actor file");
    };
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<void()> beforeOpening;
        std::function<void()> afterOpening;
        FileReadStatus status;
        const char* bytes;
    };
    // What was opened decides, not what the name leads to later: a file swapped for a FIFO after
    // the open still gives its bytes, and an opened FIFO stays NotAFile though a file has taken
    // its place.
    const Case cases[] = {
        {"a FIFO before the open", putFile, putFifo, nullptr, FileReadStatus::NotAFile, ""},
        {"a device before the open", putFile, putDevice, nullptr, FileReadStatus::NotAFile, ""},
        {"a FIFO after the open", putFile, nullptr, putFifo, FileReadStatus::Read,
         "the actor file"},
        {"a file after a FIFO was opened", putFifo, nullptr, putFile, FileReadStatus::NotAFile,
         ""},
        {"a FIFO all along", putFifo, nullptr, nullptr, FileReadStatus::NotAFile, ""},
    };
    for (const Case& c : cases) {
        c.before();
        FileReadSeams seams;
        seams.beforeOpening = c.beforeOpening;
        seams.afterOpening = c.afterOpening;
        // launch::async forces a real thread; a deferred call would never become ready in
        // wait_for. The lambda holds seams by reference, so the read must end before this round
        // does.
        auto read = std::async(std::launch::async, [&] { return ReadBoundedFile(file, 1024, seams); });
        if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Let the stuck reader go: a writer that comes and goes ends its wait.
            ::close(::open(file.c_str(), O_WRONLY | O_NONBLOCK));
            ADD_FAILURE() << c.name << ": the read waited";
            // The next round changes the same name, so this reader must be finished first.
            read.wait();
            continue;
        }
        const BoundedFileRead result = read.get();
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(result.bytes, c.bytes) << c.name;
    }
}

TEST(ReadBoundedFile, FollowsALinkToAFile) {
    TempGameFolder folder;
    WriteBytes(folder.root() / "real.act", "bytes");
    fs::create_symlink(folder.root() / "real.act", folder.root() / "Smith.act");
    EXPECT_EQ(ReadBoundedFile(folder.root() / "Smith.act").bytes, "bytes");
    // A broken link counts as Missing, because the link is followed and nothing is at its end.
    fs::create_symlink(folder.root() / "nowhere", folder.root() / "Jones.act");
    EXPECT_EQ(ReadBoundedFile(folder.root() / "Jones.act").status, FileReadStatus::Missing);
}

#else

TEST(ReadBoundedFile, TellsADeviceFromAFile) {
    TempGameFolder folder;
    // Windows keeps the name NUL for the null device inside folders too, so nothing has to be
    // created first.
    EXPECT_EQ(ReadBoundedFile(folder.root() / "NUL").status, FileReadStatus::NotAFile);
}

#endif

}  // namespace
}  // namespace corvantis
