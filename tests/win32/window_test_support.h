// Helpers of the Windows window tests: waiting for a window of another thread or process without
// fixed sleeps, and reading window texts.
#pragma once

#include <windows.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "system_thread.h"

namespace corvantis::test {

// Polls `condition` until it holds or `timeout` passes; returns whether it held.
inline bool WaitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

inline std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The texts of a window's children, in child order.
inline std::vector<std::wstring> ChildTexts(HWND window) {
    std::vector<std::wstring> texts;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM found) -> BOOL {
            reinterpret_cast<std::vector<std::wstring>*>(found)->push_back(WindowText(child));
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}

inline std::wstring MenuText(HMENU menu, int position) {
    wchar_t text[128] = {};
    GetMenuStringW(menu, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
    return text;
}

// Handles the messages waiting for this thread's windows, keys for `dialogWindow`'s controls
// through the system's dialog manager, as the program's event loop does, and returns when none
// is left.
inline void PumpMessages(HWND dialogWindow) {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (dialogWindow && IsDialogMessageW(dialogWindow, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// A key pressed and released on `control` (a window of this thread), as the keyboard would
// deliver it, then handled.
inline void PressKey(HWND dialogWindow, HWND control, WPARAM key) {
    PostMessageW(control, WM_KEYDOWN, key, 1);
    PostMessageW(control, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
    PumpMessages(dialogWindow);
}

// A visible top-level window of this process with that caption; nullptr when there is none.
inline HWND FindOwnWindow(std::wstring_view caption) {
    struct Search {
        std::wstring_view caption;
        HWND found;
    } search{caption, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            // The caption as stored: asking the window (GetWindowText) would wait for its
            // thread, which may be waiting for this one.
            wchar_t caption[256] = {};
            InternalGetWindowText(window, caption, 256);
            if (owner == GetCurrentProcessId() && IsWindowVisible(window) &&
                s->caption == caption) {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The control that has the keyboard focus in `window`'s thread.
inline HWND FocusOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

// While the thread that makes it shows a modal window (a dialog, a message box), this thread
// waits for the window captioned `caption` and then plays the player's part: `act` gets the
// window. Join it (Found, or the destructor) after the modal call returned; Cancel stops the
// waiting for a window that may rightly never come.
class ModalAnswer {
public:
    template <typename Act>
    ModalAnswer(std::wstring caption, Act act)
        : m_thread([this, caption = std::move(caption), act] {
              HWND window = nullptr;
              WaitUntil([&] {
                  if (m_cancelled) return true;
                  window = FindOwnWindow(caption);
                  return window != nullptr && FocusOf(window) != nullptr;
              });
              if (window && !m_cancelled) {
                  m_found = true;
                  act(window);
              }
          }) {}
    ~ModalAnswer() { m_thread.Join(); }
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    // Whether the window appeared (once joined).
    bool Found() {
        m_thread.Join();
        return m_found;
    }
    // Stops waiting; then whether the window had appeared.
    bool Cancel() {
        m_cancelled = true;
        return Found();
    }

private:
    std::atomic<bool> m_cancelled{false};
    std::atomic<bool> m_found{false};
    SystemThread m_thread;
};

// A key posted to the control that has the focus in `window`'s thread (of another thread).
inline void PostKeyToFocus(HWND window, WPARAM key) {
    const HWND focus = FocusOf(window);
    PostMessageW(focus ? focus : window, WM_KEYDOWN, key, 1);
    PostMessageW(focus ? focus : window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
}

// A key pressed and released as the keyboard gives it, with `modifier` (VK_MENU, VK_CONTROL...)
// held when given: through the system's input queue to the focused control of `window`'s thread
// (made the foreground window first), so that it takes the path real keys take, a modal dialog's
// own loop and its dialog manager included. Keys sent one after another arrive in that order.
inline void SendKey(HWND window, WORD key, WORD modifier = 0) {
    SetForegroundWindow(window);
    std::vector<INPUT> inputs;
    auto add = [&](WORD virtualKey, DWORD flags) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = virtualKey;
        input.ki.dwFlags = flags;
        inputs.push_back(input);
    };
    if (modifier) add(modifier, 0);
    add(key, 0);
    add(key, KEYEVENTF_KEYUP);
    if (modifier) add(modifier, KEYEVENTF_KEYUP);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// SendKey for a key that should end the modal `window`: whether it did within a few seconds. A
// window the key left open is closed, so that the modal call still returns.
inline bool SendKeyThatCloses(HWND window, WORD key, WORD modifier = 0) {
    SendKey(window, key, modifier);
    if (WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); },
                  std::chrono::seconds(10)))
        return true;
    PostMessageW(window, WM_CLOSE, 0, 0);
    return false;
}

}  // namespace corvantis::test

namespace corvantis::test {

// A game folder of its own under the temporary folder, with the three data folders the files go
// to; removed with everything in it at the end.
class TemporaryGameFolder {
public:
    TemporaryGameFolder() {
        wchar_t base[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, base);
        static int count = 0;
        m_path =
            std::filesystem::path(base) / (L"cc-game-" + std::to_wstring(GetCurrentProcessId()) +
                                           L"-" + std::to_wstring(++count));
        // A folder left by an earlier run that was stopped (process numbers come round again).
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
        for (const char* folder :
             {"data/actor", "data/text/bios/english", "data/text/profile/english"})
            std::filesystem::create_directories(m_path / folder);
    }
    ~TemporaryGameFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TemporaryGameFolder(const TemporaryGameFolder&) = delete;
    TemporaryGameFolder& operator=(const TemporaryGameFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// A file's bytes; empty when there is no such file.
inline std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace corvantis::test
