// Start-up of the program against a bare Qt main window, on an X display (Xvfb): the time from
// launching each to its main window being mapped, and each one's peak memory (maximum resident set
// size). The two are launched alternately, several times, so that both see the same machine load,
// and the report gives the ratios of the medians.
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 10;
constexpr double kTarget = 1.3;
// After its window is mapped, each program runs this long (painting, settling) before it is ended
// and its peak memory read.
constexpr auto kSettle = std::chrono::milliseconds(500);
constexpr auto kTimeout = std::chrono::seconds(20);

struct Sample {
    double msToVisible;
    double peakMb;
};

struct Display {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
};

std::optional<Display> WatchRootWindow() {
    Display display;
    int screenNumber = 0;
    display.connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(display.connection)) return std::nullopt;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(display.connection));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    display.root = screens.data->root;
    // Every window mapped on the screen is reported to us.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(display.connection, display.root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(display.connection);
    return display;
}

void DrainEvents(const Display& display) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(display.connection)) std::free(event);
}

// Waits for a top-level window (not a menu or tooltip) to be mapped; false on timeout.
bool WaitForMappedWindow(const Display& display, Clock::time_point deadline) {
    pollfd fd{xcb_get_file_descriptor(display.connection), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(display.connection)) {
            const bool mapped =
                (event->response_type & ~0x80) == XCB_MAP_NOTIFY &&
                !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
            std::free(event);
            if (mapped) return true;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        poll(&fd, 1, static_cast<int>(std::max<long long>(1, left.count())));
    }
    return false;
}

std::optional<Sample> Measure(const Display& display, const std::string& program,
                              const std::string& workDir) {
    DrainEvents(display);
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(workDir.c_str()) != 0) _exit(127);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (child < 0) return std::nullopt;
    const bool shown = WaitForMappedWindow(display, start + kTimeout);
    const Clock::time_point visible = Clock::now();
    if (shown) {
        // Let it paint and settle; events meanwhile are of no interest.
        const auto until = Clock::now() + kSettle;
        while (Clock::now() < until) {
            DrainEvents(display);
            usleep(10000);
        }
    }
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!shown) return std::nullopt;
    return Sample{std::chrono::duration<double, std::milli>(visible - start).count(),
                  usage.ru_maxrss / 1024.0};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Report(const char* what, const char* unit, const std::vector<double>& bare,
            const std::vector<double>& program) {
    const double ratio = Median(program) / Median(bare);
    std::printf("%-32s bare window %8.1f %s   program %8.1f %s   ratio %.2f (target <= %.1f)%s\n",
                what, Median(bare), unit, Median(program), unit, ratio, kTarget,
                ratio <= kTarget ? "" : "  OVER TARGET");
}

}  // namespace

int main() {
    const std::optional<Display> display = WatchRootWindow();
    if (!display) {
        std::fprintf(stderr,
                     "No X display: run this under xvfb-run (scripts/run-benchmarks.sh does).\n");
        return 1;
    }
    char workTemplate[] = "/tmp/bench_ui_startup.XXXXXX";
    const char* workDir = mkdtemp(workTemplate);
    if (workDir == nullptr) return 1;

    const std::string bare = BENCH_BARE_WINDOW;
    const std::string program = BENCH_PROGRAM;
    std::vector<double> bareMs, programMs, bareMb, programMb;
    // Round 0 warms the file cache and the font cache and is not counted.
    for (int round = 0; round <= kRounds; ++round) {
        const bool bareFirst = round % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool isBare = (turn == 0) == bareFirst;
            const std::optional<Sample> sample =
                Measure(*display, isBare ? bare : program, workDir);
            if (!sample) {
                std::fprintf(stderr, "%s showed no window within %lld s\n",
                             (isBare ? bare : program).c_str(),
                             static_cast<long long>(kTimeout.count()));
                return 1;
            }
            if (round == 0) continue;
            (isBare ? bareMs : programMs).push_back(sample->msToVisible);
            (isBare ? bareMb : programMb).push_back(sample->peakMb);
        }
    }
    rmdir(workDir);
    std::printf("Start-up under X, median of %d alternating runs each:\n", kRounds);
    Report("launch to main window visible", "ms", bareMs, programMs);
    Report("peak memory (max RSS)", "MB", bareMb, programMb);
    xcb_disconnect(display->connection);
    return 0;
}
