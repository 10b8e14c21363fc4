#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

#include "sheet_controls.h"

namespace corvantis {

// The skill bars' part that belongs to the window: where a scroll bar's own codes move it.

// Where scroll code `code` (WM_HSCROLL's) moves a bar that stands as `info` tells (its limits,
// position and thumb's track position), by the steps of `range`, kept within the limits; nothing
// when the code moves nothing or the bar would stay where it is.
std::optional<int> ScrolledBarPosition(int code, const SCROLLINFO& info, const ControlRange& range);

// The same for the scroll bar control `bar`, as it stands now.
std::optional<int> ScrolledBarPosition(HWND bar, int code, const ControlRange& range);

// The skill whose bar has that object name; -1 for none.
int SkillOfBar(std::string_view objectName);

}  // namespace corvantis
