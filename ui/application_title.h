#pragma once

namespace corvantis {

// The application's title: the task-bar entry and the caption of the program's message boxes.
// Not the main window's caption, and deliberately not Qt's application display name (which xcb
// would append to every window title).
inline constexpr const char* kApplicationTitle = "CV Character Creator";

}  // namespace corvantis
