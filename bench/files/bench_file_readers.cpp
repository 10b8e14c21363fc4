// The three readers over generated files of 16 KB to 1 MB (the largest a reader accepts): the
// worked example's lines followed by comment lines or by empty lines, the files a player's editor
// could leave. The floor is a plain split of the same bytes into lines, the least any reader must
// do. ReadersVsFloor's ratio counter tells the constant; bytes_per_second should stay above
// 50 MB/s, so that the largest file reads in 20 ms or less.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "actor_file_reader.h"
#include "biography_file_reader.h"
#include "create_character.h"
#include "profile_file_reader.h"
#include "worked_example.h"

namespace {

enum class Padding { CommentLines, EmptyLines };

struct GameFiles {
    std::string actor;
    std::string biography;
    std::string profile;
};

std::string Padded(std::string bytes, std::size_t size, Padding padding) {
    const std::string_view line = padding == Padding::CommentLines
                                      ? "\r\n// a note the player left for himself"
                                      : "\r\n";
    while (bytes.size() + line.size() <= size) bytes += line;
    return bytes;
}

GameFiles Generated(std::size_t size, Padding padding) {
    corvantis::SheetValues sheet = corvantis::testing::JohnSmith();
    corvantis::testing::FillProfileExample(sheet);
    const corvantis::CharacterFileBytes files = corvantis::BuildCharacterFiles(sheet);
    return {Padded(files.actor, size, padding), Padded(files.biography, size, padding),
            Padded(files.profile, size, padding)};
}

void ReadAll(const GameFiles& files) {
    const auto actor = corvantis::ReadActorFile(files.actor, "Smith", "data/actor/Smith.act");
    const auto biography =
        corvantis::ReadBiographyFile(files.biography, "Smith", "Smith.bio");
    const auto profile = corvantis::ReadProfileFile(files.profile, "Smith.prf");
    benchmark::DoNotOptimize(actor);
    benchmark::DoNotOptimize(biography);
    benchmark::DoNotOptimize(profile);
    if (!actor.recognised) std::abort();
}

// Every line of the three files as a view, found with memchr, in room reserved once.
void SplitAll(const GameFiles& files) {
    for (const std::string* bytes : {&files.actor, &files.biography, &files.profile}) {
        std::vector<std::string_view> lines;
        lines.reserve(static_cast<std::size_t>(std::count(bytes->begin(), bytes->end(), '\n')) + 1);
        const char* at = bytes->data();
        const char* const end = at + bytes->size();
        while (at < end) {
            const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
            const char* lineEnd = found ? static_cast<const char*>(found) : end;
            lines.emplace_back(at, static_cast<std::size_t>(lineEnd - at));
            at = lineEnd + 1;
        }
        benchmark::DoNotOptimize(lines.data());
    }
}

std::int64_t Bytes(const GameFiles& files) {
    return static_cast<std::int64_t>(files.actor.size() + files.biography.size() +
                                     files.profile.size());
}

// Both in turn in every iteration, so that the machine's changing load falls on both alike; the
// time and the bytes per second are the readers'.
void ReadersVsFloor(benchmark::State& state) {
    const GameFiles files =
        Generated(static_cast<std::size_t>(state.range(0)), static_cast<Padding>(state.range(1)));
    using Clock = std::chrono::steady_clock;
    Clock::duration readers{}, floor{};
    for (auto _ : state) {
        const auto start = Clock::now();
        ReadAll(files);
        const auto middle = Clock::now();
        SplitAll(files);
        const auto end = Clock::now();
        readers += middle - start;
        floor += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    state.SetBytesProcessed(state.iterations() * Bytes(files));
    state.counters["floor_us"] =
        benchmark::Counter(std::chrono::duration<double, std::micro>(floor).count(),
                           benchmark::Counter::kAvgIterations);
    state.counters["ratio"] =
        static_cast<double>(readers.count()) / static_cast<double>(floor.count());
}
BENCHMARK(ReadersVsFloor)
    ->ArgNames({"bytes", "empty_lines"})
    ->ArgsProduct({{16 << 10, 64 << 10, 256 << 10, 1 << 20}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The largest accepted actor file alone, the case a player waits for.
void LargestActorFile(benchmark::State& state) {
    const GameFiles files = Generated(1 << 20, static_cast<Padding>(state.range(0)));
    for (auto _ : state) {
        const auto actor = corvantis::ReadActorFile(files.actor, "Smith", "data/actor/Smith.act");
        benchmark::DoNotOptimize(actor);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(files.actor.size()));
}
BENCHMARK(LargestActorFile)->ArgName("empty_lines")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
