#pragma once

#include <windows.h>

namespace corvantis {

// The program's main window, on which the character sheet's controls are laid out: a sizable
// top-level window with the menu bar and the program icon, its client area the sheet's size at
// the monitor's pixels per inch. Closing it, like File > Exit, ends the event loop with exit code
// 0. Every message it handles runs guarded: an exception is shown, and the program goes on.
class MainWindow {
public:
    // Creates the window, hidden. Throws std::system_error when the system refuses it.
    explicit MainWindow(HINSTANCE instance);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND Handle() const { return m_window; }

    // Shows the window as the program starts: centred on its monitor's work area, never beyond
    // its left or top edge.
    void Show(int showCommand);

    // The client area's size at 96 pixels per inch; at another setting it is scaled by it.
    static SIZE ClientSizeAt96Dpi();

    // The window class's name, by which tests and the benchmark find the window.
    static const wchar_t* ClassName();

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void HandleCommand(int command);
    void ExitCommand();
    void AboutCommand();
    void DpiChanged(int dpi, const RECT& suggested);
    void FitClientArea(int dpi);

    HINSTANCE m_instance;
    HWND m_window = nullptr;
};

}  // namespace corvantis
