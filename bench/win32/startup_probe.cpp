// Measures the start-up of two Windows programs in alternating rounds: the time from starting the
// process until it has shown its window and painted it (the process first waits for input, its
// initial messages, the paint among them, handled), and the process's peak memory (peak working
// set). Each round closes the window and waits for the process to end.
//   startup_probe <rounds> <program.exe> <anchor.exe>
// Prints one line per program: median time, median peak memory, and the program/anchor ratios.
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Sample {
    double milliseconds;
    double peakMegabytes;
};

HWND FindVisibleWindow(DWORD processId) {
    struct Search {
        DWORD processId;
        HWND found;
    } search{processId, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == s->processId && IsWindowVisible(window) && !GetWindow(window, GW_OWNER)) {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool Measure(const std::wstring& program, Sample& sample) {
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    const auto start = std::chrono::steady_clock::now();
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return false;
    }
    HWND window = nullptr;
    for (int i = 0; i < 30000 && !window; ++i) {
        WaitForInputIdle(process.hProcess, 1000);
        window = FindVisibleWindow(process.dwProcessId);
        if (!window) Sleep(1);
    }
    // Painted: a message round trip after the window shows and nothing left to paint.
    DWORD_PTR ignored = 0;
    if (window) SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &ignored);
    const auto shown = std::chrono::steady_clock::now();
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof(memory);
    GetProcessMemoryInfo(process.hProcess, &memory, sizeof(memory));
    if (window) PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 20000) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    sample.milliseconds = std::chrono::duration<double, std::milli>(shown - start).count();
    sample.peakMegabytes = static_cast<double>(memory.PeakWorkingSetSize) / (1024.0 * 1024.0);
    return window != nullptr;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: startup_probe <rounds> <program.exe> <anchor.exe>\n");
        return 2;
    }
    const int rounds = std::max(1, _wtoi(argv[1]));
    const std::wstring programs[2] = {argv[2], argv[3]};
    std::vector<double> times[2];
    std::vector<double> peaks[2];
    for (int round = 0; round < rounds; ++round) {
        // Alternating, and each pair in turn in the other order, so that neither program always
        // profits from the other's warm caches.
        for (int turn = 0; turn < 2; ++turn) {
            const int which = round % 2 ? 1 - turn : turn;
            Sample sample{};
            if (!Measure(programs[which], sample)) {
                std::fwprintf(stderr, L"%ls: no window\n", programs[which].c_str());
                return 1;
            }
            times[which].push_back(sample.milliseconds);
            peaks[which].push_back(sample.peakMegabytes);
        }
    }
    const char* names[2] = {"program", "anchor"};
    for (int which = 0; which < 2; ++which) {
        std::printf("%-8s first paint %8.1f ms   peak memory %7.2f MB   (median of %d)\n",
                    names[which], Median(times[which]), Median(peaks[which]), rounds);
    }
    std::printf("ratio    first paint %8.2fx    peak memory %7.2fx\n",
                Median(times[0]) / Median(times[1]), Median(peaks[0]) / Median(peaks[1]));
    return 0;
}
