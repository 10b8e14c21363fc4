#pragma once

#include <QString>

namespace corvantis {

// Connections made and closed at once, before Qt starts, to learn whether its platform plugins
// would find a display. Both use the same variables as Qt (DISPLAY; WAYLAND_DISPLAY and
// XDG_RUNTIME_DIR).

// An X server answers and accepts this user (its authorisation included): the one `display`
// names ("host:0"), DISPLAY's when empty.
bool XServerAnswers(const char* display = nullptr);

// A Wayland compositor answers.
bool WaylandCompositorAnswers();

// Qt's Wayland platform plugin (Debian's qt6-wayland) is where Qt looks for platform plugins.
bool WaylandPlatformPluginInstalled();

// The plugin folder a qt.conf in `programFolder` names (the Linux download carries one next to the
// program), as Qt reads it: [Paths] Plugins (default "plugins") under Prefix (default the
// program's folder), relative paths from the program's folder. Empty without a qt.conf. Qt reads
// it only once the application object exists, which is after the display check.
QString PluginFolderFromQtConf(const QString& programFolder);

}  // namespace corvantis
