/*
 * Checks the name a save gives its temporary file and the clean-up that reads such names back.
 * TemporaryFileName puts the target's name, the process number and one more number into the name;
 * TemporaryFileProcess and AnyTemporaryFileProcess take the process number out again, or give
 * nullopt where the name does not fit. RemoveStaleTemporaryFiles relies on this to tell what a
 * dead save left from a save still under way.
 */
#include "temporary_files.h"

#include <gtest/gtest.h>

#include "temp_game_folder.h"

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace corvantis {
namespace {

namespace fs = std::filesystem;
using testing::ListFiles;
using testing::TempFolder;
using testing::WriteBytes;

TEST(TemporaryFileName, IsHiddenAndTellsItsTargetAndProcess) {
    EXPECT_EQ(TemporaryFileName("Smith.act", 812, 3), fs::path(".Smith.act.cc-save-812-3.tmp"));
    EXPECT_EQ(TemporaryFileProcess(TemporaryFileName("Smith.act", 812, 3), "Smith.act"), 812u);
    // Each name breaks the pattern in its own way: a number missing, empty or not made of digits,
    // no dot in front, no .tmp or something behind it, another target. ".Smith.actx" checks that
    // the target's name must match whole and not just at its start.
    for (const char* other :
         {".Smith.act.tmp", ".Smith.act.cc-save-812.tmp", ".Smith.act.cc-save-x-3.tmp",
          ".Smith.act.cc-save--3.tmp", ".Smith.act.cc-save-812-3", "Smith.act.cc-save-812-3.tmp",
          ".Jones.act.cc-save-812-3.tmp", ".Smith.act.cc-save-812-3.tmp.bak",
          ".Smith.actx.cc-save-812-3.tmp"})
        EXPECT_EQ(TemporaryFileProcess(other, "Smith.act"), std::nullopt) << other;
}

// Whatever the target: what a folder of copies half-made by a killed program holds.
TEST(AnyTemporaryFileProcess, TellsATemporaryFileOfAnyTarget) {
    EXPECT_EQ(AnyTemporaryFileProcess(TemporaryFileName("Smith.act", 812, 3)), 812u);
    EXPECT_EQ(AnyTemporaryFileProcess(TemporaryFileName("van der Berg.prf", 7, 1)), 7u);
    // With no target to compare, the name must still hold one: ".cc-save-812-3.tmp" has none and
    // is refused.
    for (const char* other : {"Smith.act", ".Smith.act", ".cc-save-812-3.tmp",
                              "Smith.act.cc-save-812-3.tmp", ".Smith.act.cc-save-812.tmp"})
        EXPECT_EQ(AnyTemporaryFileProcess(other), std::nullopt) << other;
}

TEST(CurrentProcessId, IsThisProcesssNumber) {
    EXPECT_EQ(CurrentProcessId(), static_cast<std::uint64_t>(getpid()));
    EXPECT_TRUE(ProcessMayBeRunning(CurrentProcessId()));
}

// Numbers no process has: above the highest process number of either system.
constexpr std::uint64_t kGoneProcess = 2147483644;

TEST(RemoveStaleTemporaryFiles, RemovesOnlyThisTargetsFilesWhoseSaveIsOver) {
    TempFolder folder;
    const fs::path target = folder.path() / "Smith.act";
    const auto name = [](std::uint64_t process) {
        return TemporaryFileName("Smith.act", process, 1).string();
    };
    const auto minutesAgo = [](int minutes) {
        return fs::file_time_type::clock::now() - std::chrono::minutes(minutes);
    };
    WriteBytes(target, "the actor file");
    WriteBytes(folder.path() / name(kGoneProcess), "left by a killed save");
    // On a Unix system process 1 is running, so there this file goes for its age alone: two
    // minutes since the last write are enough.
    WriteBytes(folder.path() / TemporaryFileName("Smith.act", 1, 2), "old");
    fs::last_write_time(folder.path() / TemporaryFileName("Smith.act", 1, 2), minutesAgo(2));
    // Kept: another target's, other names, a folder, and a young file of a running process.
    WriteBytes(folder.path() / TemporaryFileName("Jones.act", kGoneProcess, 1), "Jones's");
    // Five minutes old, so that only its name can be what keeps it.
    WriteBytes(folder.path() / ".Smith.act.tmp", "another program's");
    fs::last_write_time(folder.path() / ".Smith.act.tmp", minutesAgo(5));
    fs::create_directory(folder.path() / TemporaryFileName("Smith.act", kGoneProcess, 2));
    const auto self = static_cast<std::uint64_t>(getpid());
    // Just written, and its process is this very test, so it counts as a save still under way.
    WriteBytes(folder.path() / TemporaryFileName("Smith.act", self, 3), "running");

    RemoveStaleTemporaryFiles(target);
    // The names come in byte order: '.' before 'S', and ".cc-save" before ".tmp", whatever this
    // process's number is.
    EXPECT_EQ(ListFiles(folder.path()),
              (std::vector<std::string>{".Jones.act.cc-save-2147483644-1.tmp",
                                        TemporaryFileName("Smith.act", self, 3).string(),
                                        ".Smith.act.tmp", "Smith.act"}));
}

}  // namespace
}  // namespace corvantis
