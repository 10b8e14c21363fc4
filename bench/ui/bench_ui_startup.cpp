// Start-up of the program against four Qt anchors, on an X display (Xvfb): an empty main window,
// a main window with a menu bar and a line of text, and a plain window holding the sheet's kinds
// and numbers of widgets, with Qt's default font and with the sheet's fonts. For each launch it
// takes the time until the main window is mapped, the time until something is first drawn into it
// (the X DAMAGE extension reports that), the CPU time used until it is ended, and the peak memory
// (maximum resident set size). The program starts as a player's usually does, with the game folder
// remembered from an earlier run, and, reported apart, as on the very first start, with no
// settings (it then asks where the game is and searches). All are launched in turn, in an order
// shuffled from round to round, so that all see the same machine load; the report gives medians
// and the program's ratios to each anchor (BENCH_UI_SAMPLES=1 prints every launch as well, to
// standard error, for the spread behind them), and for the target also the median of the ratios
// of launches made in the same round, with its 95 % interval. The target is the naive window with
// the sheet's fonts: the same widgets and fonts written the plain way.
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int Rounds() {
    const char* rounds = std::getenv("BENCH_UI_ROUNDS");
    return rounds != nullptr && std::atoi(rounds) > 0 ? std::atoi(rounds) : 20;
}
// After its window is first drawn, each program runs this long (settling) before it is ended and
// its peak memory read.
constexpr auto kSettle = std::chrono::milliseconds(300);
constexpr auto kTimeout = std::chrono::seconds(20);
// The program may cost this much more than the same widgets and fonts written the plain way.
constexpr double kTargetRatio = 1.05;

struct Sample {
    double msToMapped = 0;
    double msToPainted = 0;
    double cpuMs = 0;  // user and system, from launch until it was ended
    double peakMb = 0;
};

struct Display {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    uint8_t damageEvent = 0;  // the first event number of the DAMAGE extension
};

std::optional<Display> OpenDisplay() {
    Display display;
    int screenNumber = 0;
    display.connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(display.connection)) return std::nullopt;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(display.connection));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    display.root = screens.data->root;
    const xcb_query_extension_reply_t* damage =
        xcb_get_extension_data(display.connection, &xcb_damage_id);
    if (damage == nullptr || !damage->present) return std::nullopt;
    display.damageEvent = damage->first_event;
    xcb_damage_query_version_reply_t* version = xcb_damage_query_version_reply(
        display.connection, xcb_damage_query_version(display.connection, 1, 1), nullptr);
    std::free(version);
    // Every top-level window created or mapped on the screen is reported to us.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(display.connection, display.root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(display.connection);
    return display;
}

bool WriteTextFile(const std::string& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

bool MakeGameFolder(const std::string& folder) {
    std::error_code error;
    for (const char* sub : {"data/actor", "data/text/bios/english", "data/text/profile/english"})
        std::filesystem::create_directories(folder + "/" + sub, error);
    return !error;
}

bool RememberGameFolder(const std::string& configHome, const std::string& gameFolder) {
    const std::string folder = configHome + "/corvantis-character-creator";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return !error &&
           WriteTextFile(folder + "/settings.ini", "[General]\ngameFolder=" + gameFolder + "\n");
}

void DrainEvents(const Display& display) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(display.connection)) std::free(event);
}

// Follows one launch: every top-level window is watched for drawing from its creation on, so that
// no paint can slip by between the map and our request.
class LaunchWatch {
public:
    explicit LaunchWatch(const Display& display) : m_display(display) {}
    ~LaunchWatch() {
        for (const xcb_damage_damage_t damage : m_damages)
            xcb_damage_destroy(m_display.connection, damage);
        xcb_flush(m_display.connection);
    }

    // Waits until the main window is mapped and drawn into; false on timeout.
    bool Wait(Clock::time_point deadline) {
        pollfd fd{xcb_get_file_descriptor(m_display.connection), POLLIN, 0};
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_display.connection)) {
                Handle(event);
                std::free(event);
                if (painted) return true;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            poll(&fd, 1, static_cast<int>(std::max<long long>(1, left.count())));
        }
        return false;
    }

    std::optional<Clock::time_point> mapped;
    std::optional<Clock::time_point> painted;

private:
    void Handle(xcb_generic_event_t* event) {
        const uint8_t type = event->response_type & ~0x80;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (created->override_redirect) return;
            const xcb_damage_damage_t damage = xcb_generate_id(m_display.connection);
            xcb_damage_create(m_display.connection, damage, created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(m_display.connection);
            m_damages.push_back(damage);
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (map->override_redirect || mapped) return;
            mapped = Clock::now();
            m_mainWindow = map->window;
        } else if (type == m_display.damageEvent + XCB_DAMAGE_NOTIFY) {
            const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            if (mapped && damage->drawable == m_mainWindow && !painted) painted = Clock::now();
        }
    }

    const Display& m_display;
    std::vector<xcb_damage_damage_t> m_damages;
    xcb_window_t m_mainWindow = 0;
};

std::optional<Sample> Measure(const Display& display, const std::string& program,
                              const std::string& workDir, const std::string& configHome) {
    DrainEvents(display);
    LaunchWatch watch(display);
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(workDir.c_str()) != 0) _exit(127);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("XDG_RUNTIME_DIR", workDir.c_str(), 0);  // private to this run, as Qt wants it
        setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (child < 0) return std::nullopt;
    const bool shown = watch.Wait(start + kTimeout);
    if (shown) {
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
    using Ms = std::chrono::duration<double, std::milli>;
    const auto cpuMs = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return Sample{Ms(*watch.mapped - start).count(), Ms(*watch.painted - start).count(),
                  cpuMs(usage.ru_utime) + cpuMs(usage.ru_stime), usage.ru_maxrss / 1024.0};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The program and the target are launched once in every round, under the same load, so the ratio
// of each round's pair is steadier than the ratio of the two medians. Its median comes with a 95 %
// bootstrap interval: how far the figure may move if the same machine ran the rounds again.
struct PairedRatio {
    double median = 0;
    double low = 0;
    double high = 0;
};

PairedRatio PairedRatios(const std::vector<double>& ours, const std::vector<double>& theirs) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < ours.size() && i < theirs.size(); ++i)
        ratios.push_back(ours[i] / theirs[i]);
    constexpr int kResamples = 2000;
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, ratios.size() - 1);
    std::vector<double> medians;
    std::vector<double> resample(ratios.size());
    for (int i = 0; i < kResamples; ++i) {
        for (double& ratio : resample) ratio = ratios[pick(random)];
        medians.push_back(Median(resample));
    }
    std::sort(medians.begin(), medians.end());
    return {Median(ratios), medians[kResamples * 25 / 1000], medians[kResamples * 975 / 1000 - 1]};
}

struct Contender {
    const char* name;
    std::string path;
    std::string configHome;  // the settings it starts with
    std::vector<Sample> samples;

    std::vector<double> Values(double Sample::*field) const {
        std::vector<double> values;
        for (const Sample& sample : samples) values.push_back(sample.*field);
        return values;
    }
};

}  // namespace

int main() {
    const std::optional<Display> display = OpenDisplay();
    if (!display) {
        std::fprintf(stderr,
                     "No X display with the DAMAGE extension: run this under xvfb-run "
                     "(scripts/run-benchmarks.sh does).\n");
        return 1;
    }
    char workTemplate[] = "/tmp/bench_ui_startup.XXXXXX";
    const char* workDir = mkdtemp(workTemplate);
    if (workDir == nullptr) return 1;
    // A player's normal start: the game folder remembered from an earlier run. The first start
    // has no settings, so the program asks where the game is and searches for it.
    const std::string work = workDir;
    const std::string normalConfig = work + "/config";
    const std::string firstStartConfig = work + "/first-start-config";
    if (!MakeGameFolder(work + "/game") || !RememberGameFolder(normalConfig, work + "/game") ||
        mkdir(firstStartConfig.c_str(), 0700) != 0) {
        std::fprintf(stderr, "Cannot prepare the game folder in %s\n", workDir);
        return 1;
    }

    std::array<Contender, 6> contenders{{
        {"empty main window", BENCH_BARE_WINDOW, normalConfig, {}},
        {"menu bar and text", BENCH_MENU_WINDOW, normalConfig, {}},
        {"naive same widgets", BENCH_NAIVE_SHEET, normalConfig, {}},
        {"naive, sheet fonts", BENCH_NAIVE_SHEET_FONTS, normalConfig, {}},
        {"program", BENCH_PROGRAM, normalConfig, {}},
        {"program, first start", BENCH_PROGRAM, firstStartConfig, {}},
    }};
    const Contender& program = contenders[4];
    const Contender& firstStart = contenders[5];
    const Contender& target = contenders[3];
    const int rounds = Rounds();
    // Round 0 warms the file cache and the font cache and is not counted.
    std::array<std::size_t, contenders.size()> order;
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // A new order each round: in a fixed one every contender always follows the same one, and
    // whatever a launch leaves behind (caches, the X server's state) always falls on the same next.
    std::mt19937 shuffler(1);
    for (int round = 0; round <= rounds; ++round) {
        std::shuffle(order.begin(), order.end(), shuffler);
        for (std::size_t turn = 0; turn < contenders.size(); ++turn) {
            Contender& contender = contenders[order[turn]];
            const std::optional<Sample> sample =
                Measure(*display, contender.path, workDir, contender.configHome);
            if (!sample) {
                std::fprintf(stderr, "%s showed no window within %lld s\n", contender.path.c_str(),
                             static_cast<long long>(kTimeout.count()));
                return 1;
            }
            if (round > 0) contender.samples.push_back(*sample);
            // Every launch, for a look at the spread behind the medians.
            if (std::getenv("BENCH_UI_SAMPLES") != nullptr)
                std::fprintf(stderr, "%d,\"%s\",%.2f,%.2f,%.2f,%.2f\n", round, contender.name,
                             sample->msToMapped, sample->msToPainted, sample->cpuMs,
                             sample->peakMb);
        }
    }
    std::filesystem::remove_all(work);

    const struct {
        const char* what;
        const char* unit;
        double Sample::*field;
    } measures[] = {
        {"launch to window mapped", "ms", &Sample::msToMapped},
        {"launch to first paint", "ms", &Sample::msToPainted},
        {"CPU time (user + system)", "ms", &Sample::cpuMs},
        {"peak memory (max RSS)", "MB", &Sample::peakMb},
    };
    std::printf("Start-up under X, median of %d runs each, launched in turn:\n", rounds);
    for (const auto& measure : measures) {
        const double ours = Median(program.Values(measure.field));
        std::printf("%s:\n", measure.what);
        for (const Contender& contender : contenders) {
            const double median = Median(contender.Values(measure.field));
            std::printf("  %-20s %8.1f %s", contender.name, median, measure.unit);
            if (&contender != &program && &contender != &firstStart)
                std::printf("   program / this %.2f", ours / median);
            std::printf("\n");
        }
        const double toTarget = ours / Median(target.Values(measure.field));
        const PairedRatio paired =
            PairedRatios(program.Values(measure.field), target.Values(measure.field));
        std::printf(
            "  program / naive, sheet fonts: %.3f; launched in the same round: %.3f "
            "(95 %% interval %.3f to %.3f)\n",
            toTarget, paired.median, paired.low, paired.high);
        std::printf(
            "  target: program at or below %.2f times the naive window with the sheet's fonts: "
            "%s\n",
            kTargetRatio, toTarget <= kTargetRatio ? "met" : "OVER TARGET");
    }
    const double firstToNormal = Median(firstStart.Values(&Sample::msToPainted)) /
                                 Median(program.Values(&Sample::msToPainted));
    std::printf(
        "first start (no game folder) to first paint / normal start: %.2f (target 1.10: %s)\n",
        firstToNormal, firstToNormal <= 1.1 ? "met" : "OVER TARGET");
    xcb_disconnect(display->connection);
    return 0;
}
