/*
 * Works out where a scroll code takes a skill's bar, and finds the skill from the bar's object
 * name. The overload taking a window reads the bar's state and passes it to the one that
 * calculates; neither moves the bar, which is left to the caller.
 */
#include "skill_bars.h"

#include <algorithm>

#include "skill_list.h"

namespace corvantis {

std::optional<int> ScrolledBarPosition(int code, const SCROLLINFO& info, const ControlRange& range) {
    int position = info.nPos;
    switch (code) {
        case SB_LINELEFT:
            position -= range.smallStep;
            break;
        case SB_LINERIGHT:
            position += range.smallStep;
            break;
        case SB_PAGELEFT:
            position -= range.largeStep;
            break;
        case SB_PAGERIGHT:
            position += range.largeStep;
            break;
        case SB_LEFT:
            position = info.nMin;
            break;
        case SB_RIGHT:
            position = info.nMax;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            // Taken from the bar's state, since the scroll message carries only 16 bits of
            // position.
            position = info.nTrackPos;
            break;
        default:  // SB_ENDSCROLL: the move has been made already
            return std::nullopt;
    }
    // With limits 0 to 100 and a large step of 10, a page right from 95 gives 105, held to 100.
    // The inner max keeps clamp's bounds in order if nMax is below nMin.
    position = std::clamp(position, info.nMin, std::max(info.nMin, info.nMax));
    if (position == info.nPos) return std::nullopt;
    return position;
}

std::optional<int> ScrolledBarPosition(HWND bar, int code, const ControlRange& range) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    if (!GetScrollInfo(bar, SB_CTL, &info)) return std::nullopt;
    return ScrolledBarPosition(code, info, range);
}

int SkillOfBar(std::string_view objectName) {
    for (int skill = 0; skill < kSkillCount; ++skill)
        if (SkillBarName(skill) == objectName) return skill;
    return -1;
}

}  // namespace corvantis
