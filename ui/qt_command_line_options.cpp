/*
 * Builds one constant table on the first call and hands every caller a reference to it, so it
 * stays valid until the program ends.
 */
#include "qt_command_line_options.h"

namespace corvantis {

// An option marked true in both columns, such as style, takes its value either way; one with
// neither, such as reverse, is a plain switch.
const ToolkitOptions& QtCommandLineOptions() {
    // {name, value as the next argument, value after '='}, as Qt 6 reads them.
    static const ToolkitOptions options{
        "Qt",
        {
            {"style", true, true},
            {"stylesheet", true, true},
            {"widgetcount", false, false},
            {"reverse", false, false},
            {"qmljsdebugger", false, true},
            {"platform", true, false},
            {"platformpluginpath", true, false},
            {"platformtheme", true, false},
            {"plugin", true, false},
            {"qwindowgeometry", true, false},
            {"qwindowicon", true, false},
            {"qwindowtitle", true, false},
            {"session", true, false},
            {"display", true, false},
            {"geometry", true, false},
            {"name", true, false},
            {"title", true, false},
        }};
    return options;
}

}  // namespace corvantis
