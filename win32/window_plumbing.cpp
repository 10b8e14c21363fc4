#include "window_plumbing.h"

#include <system_error>

#include "program_identity.h"
#include "wide_text.h"

namespace corvantis {

namespace {

constexpr wchar_t kObjectNameProperty[] = L"CorvantisObjectName";

}  // namespace

void ThrowLastError() {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
}

void RegisterWindowClass(HINSTANCE instance, const wchar_t* className, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    if (GetClassInfoExW(instance, className, &windowClass)) return;
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className;
    if (!RegisterClassExW(&windowClass)) ThrowLastError();
}

std::wstring WindowTextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

void SetObjectName(HWND window, const char* name) {
    SetPropW(window, kObjectNameProperty, const_cast<char*>(name));  // NOLINT: a property is a handle
}

std::string ObjectNameOf(HWND window) {
    const auto* name = static_cast<const char*>(GetPropW(window, kObjectNameProperty));
    return name ? std::string(name) : std::string();
}

void HoldRunningProgramMark() {
    // Never closed: the mark lasts exactly as long as the process. When it cannot be made the
    // program runs all the same; only the installer's question is lost.
    static const HANDLE mark = CreateMutexW(nullptr, FALSE, Widen(kRunningProgramMark).c_str());
    (void)mark;
}

}  // namespace corvantis
