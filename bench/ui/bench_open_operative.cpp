// Opening an operative whose three files are each as large as the reader takes (1 MB), in the
// shapes that cost most: a long history (one long line, many short lines, empty lines), a date of
// birth full of spaces, and an actor file padded with comment lines or empty lines. Two parts are
// measured apart, each against a floor built in the same run:
//  - reading the files into sheet values, against reading the same bytes and counting their
//    lines (target: at most 20 ms);
//  - filling the real character sheet window with those values (what File > Open Operative...
//    does once the files are read) and letting it process the resulting events, against filling
//    it with a typical operative (target: at most 50 ms);
//  - of that fill, the history alone, as the window hands it to the memo today against
//    HistoryMemo::SetText.
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bounded_file_read.h"
#include "character_sheet_window.h"
#include "create_character.h"
#include "history_memo.h"
#include "read_character.h"
#include "temp_game_folder.h"
#include "worked_example.h"

namespace {

namespace fs = std::filesystem;
using corvantis::SheetValues;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kFileBytes = corvantis::kMaxCharacterFileBytes;

// Repeats `piece` to fill `size` bytes, the last copy cut short.
std::string Filled(const std::string& piece, std::size_t size) {
    std::string text;
    text.reserve(size + piece.size());
    while (text.size() < size) text += piece;
    text.resize(size);
    return text;
}

struct Shape {
    const char* name;
    std::string historyPiece;  // repeated to fill the biography
    std::string monthPiece;    // repeated to fill the month in the date of birth
    std::string actorPiece;    // repeated to fill lines added in the middle of the actor file
};

const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes{
        {"long_lines", "Served with distinction. ", " ", "// " + std::string(64, 'x')},
        {"short_lines", "Line\r\n", " 1", "// note\r\n"},
        {"empty_lines", "\r\n", " ", "\r\n"},
    };
    return shapes;
}

// The operative's three files written into a game folder, each filled up to the reader's limit.
class OperativeFolder {
public:
    explicit OperativeFolder(const Shape* shape) {
        SheetValues sheet = corvantis::testing::WorkedSheet();
        if (!shape) {
            Write(corvantis::BuildCharacterFiles(sheet));
            return;
        }
        sheet.history.clear();
        sheet.birthMonth.clear();
        const corvantis::CharacterFileBytes bare = corvantis::BuildCharacterFiles(sheet);
        sheet.history = Filled(shape->historyPiece, kFileBytes - bare.biography.size());
        // The month lies between two spaces: the date keeps its day and year around it.
        sheet.birthMonth = Filled(shape->monthPiece, kFileBytes - bare.profile.size());
        corvantis::CharacterFileBytes files = corvantis::BuildCharacterFiles(sheet);
        files.actor = Padded(files.actor, shape->actorPiece);
        Write(files);
    }

    fs::path Root() const { return m_game.root(); }
    fs::path Actor() const { return Root() / "data/actor/Smith.act"; }
    fs::path Biography() const { return Root() / "data/text/bios/english/Smith.bio"; }
    fs::path Profile() const { return Root() / "data/text/profile/english/Smith.prf"; }

private:
    // Lines added after the middle line of the actor file, up to the limit.
    static std::string Padded(const std::string& actor, const std::string& piece) {
        std::size_t middle = 0;
        for (int line = 0; line < 14; ++line) middle = actor.find("\r\n", middle) + 2;
        std::string padding = Filled(piece, kFileBytes - actor.size());
        // End the padding with a line end so that the file's own lines stay whole.
        padding.replace(padding.size() - 2, 2, "\r\n");
        return actor.substr(0, middle) + padding + actor.substr(middle);
    }

    void Write(const corvantis::CharacterFileBytes& files) const {
        for (const auto& [path, bytes] :
             {std::pair{Actor(), &files.actor}, std::pair{Biography(), &files.biography},
              std::pair{Profile(), &files.profile}}) {
            if (bytes->size() > kFileBytes) std::abort();
            std::ofstream(path, std::ios::binary) << *bytes;
        }
    }

    corvantis::testing::TempGameFolder m_game;
};

SheetValues ReadOperative(const OperativeFolder& folder) {
    corvantis::ReadCharacterResult read = corvantis::ReadCharacterFiles(folder.Root(), "Smith");
    if (!read.sheet) std::abort();
    return std::move(*read.sheet);
}

// The floor of reading: the same bytes read and their lines counted.
std::size_t ReadFloor(const OperativeFolder& folder) {
    std::size_t lines = 0;
    for (const fs::path& path : {folder.Actor(), folder.Biography(), folder.Profile()}) {
        const corvantis::BoundedFileRead file = corvantis::ReadBoundedFile(path);
        if (file.status != corvantis::FileReadStatus::Read) std::abort();
        lines += static_cast<std::size_t>(std::count(file.bytes.begin(), file.bytes.end(), '\n'));
    }
    return lines;
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The processor time of this thread, in milliseconds: on a busy machine the wall-clock times
// above it also hold the time other programs ran, this does not.
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void ReadOperativeFiles(benchmark::State& state) {
    const Shape& shape = Shapes()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(shape.name);
    const OperativeFolder folder(&shape);
    Clock::duration reading{}, floor{};
    double readingCpu = 0;
    for (auto _ : state) {
        const double startCpu = ThreadCpuMilliseconds();
        const auto start = Clock::now();
        benchmark::DoNotOptimize(ReadOperative(folder));
        const auto middle = Clock::now();
        readingCpu += ThreadCpuMilliseconds() - startCpu;
        benchmark::DoNotOptimize(ReadFloor(folder));
        const auto end = Clock::now();
        reading += middle - start;
        floor += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    state.counters["floor_ms"] =
        benchmark::Counter(Milliseconds(floor), benchmark::Counter::kAvgIterations);
    state.counters["ratio"] =
        static_cast<double>(reading.count()) / static_cast<double>(floor.count());
    state.counters["cpu_ms"] = benchmark::Counter(readingCpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(ReadOperativeFiles)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond);

// The window fill: each round fills the shown sheet with the typical operative (the floor) and
// then with the large one, so that both start from a sheet that holds something else.
void FillSheetWindow(benchmark::State& state) {
    const Shape& shape = Shapes()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(shape.name);
    const SheetValues large = ReadOperative(OperativeFolder(&shape));
    const SheetValues typical = ReadOperative(OperativeFolder(nullptr));
    corvantis::CharacterSheetWindow window;
    window.show();
    QApplication::processEvents();
    double fillingCpu = 0;
    const auto fill = [&](const SheetValues& values, double* cpu) {
        const double startCpu = ThreadCpuMilliseconds();
        const auto start = Clock::now();
        benchmark::DoNotOptimize(window.FillSheet(values));
        QApplication::processEvents();
        const auto end = Clock::now();
        if (cpu) *cpu += ThreadCpuMilliseconds() - startCpu;
        return end - start;
    };
    Clock::duration filling{}, floor{};
    for (auto _ : state) {
        const Clock::duration typicalTime = fill(typical, nullptr);
        const Clock::duration largeTime = fill(large, &fillingCpu);
        floor += typicalTime;
        filling += largeTime;
        state.SetIterationTime(std::chrono::duration<double>(largeTime).count());
    }
    state.counters["floor_ms"] =
        benchmark::Counter(Milliseconds(floor), benchmark::Counter::kAvgIterations);
    state.counters["ratio"] =
        static_cast<double>(filling.count()) / static_cast<double>(floor.count());
    state.counters["cpu_ms"] = benchmark::Counter(fillingCpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(FillSheetWindow)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond);

// The history alone, decoded as the sheet shows it: handed to the memo with its CR LF turned into
// line feeds first (QString::replace moves the rest of the text for every 1024 line ends it
// replaces, so a 1 MB history of short lines costs tens of milliseconds), against
// HistoryMemo::SetText, which converts only the start that can stay.
void HistoryIntoMemo(benchmark::State& state) {
    const Shape& shape = Shapes()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(shape.name);
    const std::string bytes = Filled(shape.historyPiece, kFileBytes);
    const QString history = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    corvantis::HistoryMemo memo(500);
    Clock::duration replacing{}, setText{};
    for (auto _ : state) {
        const auto start = Clock::now();
        memo.setPlainText(QString(history).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        benchmark::DoNotOptimize(memo.Text() != history);
        const auto middle = Clock::now();
        benchmark::DoNotOptimize(memo.SetText(history));
        const auto end = Clock::now();
        replacing += middle - start;
        setText += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    state.counters["set_text_ms"] =
        benchmark::Counter(Milliseconds(setText), benchmark::Counter::kAvgIterations);
    state.counters["ratio"] =
        static_cast<double>(replacing.count()) / static_cast<double>(setText.count());
}
BENCHMARK(HistoryIntoMemo)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
