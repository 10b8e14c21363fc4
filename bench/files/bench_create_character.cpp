// Create Character against its floor: the same three files written with the same durability
// (temporary file beside the target, data flushed to disk, rename over the target, the folder
// flushed) by plain POSIX calls. The ratio counter of CreateCharacterVsFloor should stay at or
// below 1.15.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "actor_file.h"
#include "biography_file.h"
#include "create_character.h"
#include "head_model.h"
#include "number_reading.h"
#include "profile_file.h"
#include "temp_game_folder.h"
#include "worked_example.h"

namespace {

namespace fs = std::filesystem;
using corvantis::SheetValues;
using corvantis::TextLineWriter;

class GameFolder {
public:
    fs::path Root() const { return m_game.root(); }

private:
    corvantis::testing::TempGameFolder m_game;
};

// One file of the floor, with its paths and bytes worked out ahead so that the timed loop makes
// little more than system calls. The temporary file shares the target's folder because rename
// cannot cross file systems.
struct FloorFile {
    std::string target;
    std::string temporary;
    std::string folder;
    std::string bytes;
};

// The three files as the program would write them, to be written by plain system calls.
std::array<FloorFile, 3> FloorFiles(const fs::path& root) {
    const SheetValues sheet = corvantis::testing::WorkedSheet();
    TextLineWriter actor, biography, profile;
    corvantis::WriteActorFile(actor, sheet, corvantis::LookUpHeadModel(sheet.picIndex, false));
    corvantis::WriteBiographyFile(biography, sheet.lastName, sheet.firstName, sheet.history);
    corvantis::WriteProfileFile(profile, sheet,
                                corvantis::FeetToCentimetres(corvantis::ReadNumber(sheet.height)),
                                corvantis::PoundsToKilograms(corvantis::ReadNumber(sheet.weight)));
    const auto file = [&](const char* path, const TextLineWriter& writer) {
        const std::string target = (root / path).string();
        return FloorFile{target, target + ".tmp", (root / path).parent_path().string(),
                         writer.Bytes()};
    };
    // The names are fixed rather than built from sheet.lastName, so they must be changed along
    // with the worked sheet's last name.
    return {file("data/actor/Smith.act", actor),
            file("data/text/bios/english/Smith.bio", biography),
            file("data/text/profile/english/Smith.prf", profile)};
}

// Takes each file through the whole durable sequence before starting the next. The folders must
// already exist, since O_CREAT makes only the file. Later passes replace the targets left by
// earlier ones.
void WriteFloor(const std::array<FloorFile, 3>& files) {
    for (const FloorFile& f : files) {
        const int fd = ::open(f.temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        // The chain stops at the first failure, and a short write counts as one. Flushing has to
        // come before the rename, or a crash could leave the target's name on incomplete data.
        if (fd < 0 ||
            ::write(fd, f.bytes.data(), f.bytes.size()) != static_cast<ssize_t>(f.bytes.size()) ||
            ::fdatasync(fd) != 0 || ::close(fd) != 0 ||
            ::rename(f.temporary.c_str(), f.target.c_str()) != 0)
            std::abort();
        // The rename changes the folder's entry, not the file's data, so it needs a flush of its
        // own.
        const int folder = ::open(f.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0 || ::fsync(folder) != 0 || ::close(folder) != 0) std::abort();
    }
}

void RunProgram(const SheetValues& sheet, const fs::path& root) {
    // Aborting keeps a failed, and perhaps quicker, run out of the timings.
    if (!corvantis::CreateCharacterFiles(sheet, root).AllWritten()) std::abort();
}

void CreateCharacterFiles(benchmark::State& state) {
    const GameFolder game;
    const SheetValues sheet = corvantis::testing::WorkedSheet();
    for (auto _ : state) RunProgram(sheet, game.Root());
}
BENCHMARK(CreateCharacterFiles)->Unit(benchmark::kMicrosecond);

void PosixFloor(benchmark::State& state) {
    const GameFolder game;
    // The bytes are made before the loop, so the floor leaves out the cost of formatting them,
    // while the program's time includes whatever it spends on that.
    const auto files = FloorFiles(game.Root());
    for (auto _ : state) WriteFloor(files);
}
BENCHMARK(PosixFloor)->Unit(benchmark::kMicrosecond);

// Both in turn in every iteration, so that the machine's changing load falls on both alike.
void CreateCharacterVsFloor(benchmark::State& state) {
    // Separate folders keep the two sides from replacing each other's files.
    const GameFolder programGame, floorGame;
    const SheetValues sheet = corvantis::testing::WorkedSheet();
    const auto files = FloorFiles(floorGame.Root());
    using Clock = std::chrono::steady_clock;
    Clock::duration program{}, floor{};
    for (auto _ : state) {
        const auto start = Clock::now();
        RunProgram(sheet, programGame.Root());
        // One reading ends the program's span and starts the floor's, so no time falls between
        // them.
        const auto middle = Clock::now();
        WriteFloor(files);
        const auto end = Clock::now();
        program += middle - start;
        floor += end - middle;
        // Only the program's share is reported as the iteration's time, which takes effect through
        // UseManualTime() below. The floor shows up in the counters alone.
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    state.counters["floor_us"] =
        benchmark::Counter(std::chrono::duration<double, std::micro>(floor).count(),
                           benchmark::Counter::kAvgIterations);
    // A ratio of the summed times, not a mean of each iteration's ratio: totals of 2300 and 2000
    // ticks give 1.15. Without the casts, integer division would give 1.
    state.counters["ratio"] =
        static_cast<double>(program.count()) / static_cast<double>(floor.count());
}
BENCHMARK(CreateCharacterVsFloor)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
