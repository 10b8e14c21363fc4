#include "main_window.h"

#include <system_error>

#include "dpi.h"
#include "exception_display.h"
#include "main_menu.h"
#include "program_icon.h"

namespace corvantis {

namespace {

constexpr wchar_t kClassName[] = L"CorvantisCharacterSheet";

// TODO(window): the caption and the sheet's size come from the layer's window table once app/
// holds it; these stand in for them until then.
constexpr wchar_t kPlaceholderCaption[] = L"Corvantis Character Creator";
constexpr SIZE kPlaceholderClientSize{633, 481};

constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// The system's dialog manager walks into the controls' own children (Tab, Shift+Tab).
constexpr DWORD kExtendedStyle = WS_EX_CONTROLPARENT;

[[noreturn]] void ThrowLastError() {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
}

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    if (GetClassInfoExW(instance, kClassName, &windowClass)) return;
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The button-face colour, as behind the controls of any Windows dialog.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    if (!RegisterClassExW(&windowClass)) ThrowLastError();
}

}  // namespace

SIZE MainWindow::ClientSizeAt96Dpi() {
    return kPlaceholderClientSize;
}

const wchar_t* MainWindow::ClassName() {
    return kClassName;
}

MainWindow::MainWindow(HINSTANCE instance) : m_instance(instance) {
    RegisterWindowClass(instance, &MainWindow::WindowProcedure);
    const HMENU menu = CreateMainMenu();
    // The size is set once the window knows its monitor's pixels per inch (FitClientArea).
    if (!CreateWindowExW(kExtendedStyle, kClassName, kPlaceholderCaption, kStyle, CW_USEDEFAULT,
                         CW_USEDEFAULT, kPlaceholderClientSize.cx, kPlaceholderClientSize.cy,
                         nullptr, menu, instance, this)) {
        const DWORD error = GetLastError();
        DestroyMenu(menu);
        SetLastError(error);
        ThrowLastError();
    }
    const int dpi = WindowDpi(m_window);
    SetWindowIcons(m_window, m_instance, dpi);
    FitClientArea(dpi);
}

MainWindow::~MainWindow() {
    if (m_window) DestroyWindow(m_window);
}

void MainWindow::Show(int showCommand) {
    RECT frame{};
    GetWindowRect(m_window, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(m_window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& area = monitor.rcWork;
    const LONG width = frame.right - frame.left;
    const LONG height = frame.bottom - frame.top;
    const LONG left = area.left + (area.right - area.left - width) / 2;
    const LONG top = area.top + (area.bottom - area.top - height) / 2;
    SetWindowPos(m_window, nullptr, left > area.left ? left : area.left,
                 top > area.top ? top : area.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(m_window, showCommand);
    UpdateWindow(m_window);
}

void MainWindow::FitClientArea(int dpi) {
    // The frame and the menu bar around the client area are the system's, whose sizes vary with
    // the theme and the setting: measure them rather than predict them.
    RECT window{};
    RECT client{};
    GetWindowRect(m_window, &window);
    GetClientRect(m_window, &client);
    const int width =
        (window.right - window.left) - client.right + ScaleForDpi(kPlaceholderClientSize.cx, dpi);
    const int height =
        (window.bottom - window.top) - client.bottom + ScaleForDpi(kPlaceholderClientSize.cy, dpi);
    SetWindowPos(m_window, nullptr, 0, 0, width, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::DpiChanged(int dpi, const RECT& suggested) {
    SetWindowPos(m_window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowIcons(m_window, m_instance, dpi);
    FitClientArea(dpi);
    // TODO(window): fonts and controls laid out again at the new setting.
}

void MainWindow::ExitCommand() {
    // Ends the event loop without a question; the window goes with the program.
    PostQuitMessage(0);
}

void MainWindow::AboutCommand() {
    // TODO(window): the About box, modal to this window.
}

void MainWindow::HandleCommand(int command) {
    switch (command) {
        case kExitCommand:
            ExitCommand();
            break;
        case kAboutCommand:
            AboutCommand();
            break;
        default:
            break;
    }
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            HandleCommand(LOWORD(wParam));
            return 0;
        case WM_DPICHANGED:
            DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_CLOSE:
            // The close box, the system menu's Close and Alt+F4 do exactly what File > Exit does.
            ExitCommand();
            return 0;
        default:
            return DefWindowProcW(m_window, message, wParam, lParam);
    }
}

LRESULT CALLBACK MainWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->m_window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->m_window = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    LRESULT result = 0;
    if (!RunGuarded(window, [&] { result = self->HandleMessage(message, wParam, lParam); })) {
        return 0;
    }
    return result;
}

}  // namespace corvantis
