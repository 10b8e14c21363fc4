#pragma once

#include <windows.h>

#include <string>

namespace corvantis {

// What the program's windows share at the system's edge: errors, window classes, window texts,
// the object name each control carries, and the mark the running program holds.

// Throws the calling thread's last system error as std::system_error.
[[noreturn]] void ThrowLastError();

// Registers a window class of that name for `procedure` once per program, with the arrow cursor
// and the button-face colour behind the controls, as any Windows dialog has. Throws
// std::system_error when the system refuses it.
void RegisterWindowClass(HINSTANCE instance, const wchar_t* className, WNDPROC procedure);

// A window's whole text.
std::wstring WindowTextOf(HWND window);

// The object name a control carries, from its table (which lives as long as the program); read
// back by ObjectNameOf, empty for a window without one.
void SetObjectName(HWND window, const char* name);
std::string ObjectNameOf(HWND window);

// Holds the program's running mark (kRunningProgramMark, a named mutex) until the program ends,
// when the system lets it go: the installer and the uninstaller look for it and ask the player
// to end the program before they replace or remove its files. Several programs may hold it.
void HoldRunningProgramMark();

}  // namespace corvantis
