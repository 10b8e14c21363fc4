#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "layout_scale.h"
#include "sheet_controls.h"

namespace corvantis {

class MeasuringContext;

// The character sheet's controls as child windows of the main window, made from the sheet's
// control table: each keeps its object name (a window property, and a control identifier derived
// from its place in the table), its kind's standard Windows control, its caption, limits and list
// items. The children are made in the order the system's dialog manager and screen readers walk
// them: by tab place, each field right after the label that names it.
class SheetControlWindows {
public:
    SheetControlWindows() = default;
    ~SheetControlWindows();
    SheetControlWindows(const SheetControlWindows&) = delete;
    SheetControlWindows& operator=(const SheetControlWindows&) = delete;

    // Makes every control on `parent`, laid out at `dpi`. Throws std::system_error when the
    // system refuses a control.
    void Create(HWND parent, HINSTANCE instance, int dpi);

    // Fonts, places and sizes at `dpi` by the sheet's layout rule.
    void LayOut(int dpi);

    // The control of that object name; nullptr when the sheet has none.
    HWND Control(std::string_view objectName) const;
    // The table entry of a child window; nullptr for a window that is not one of the sheet's.
    const SheetControl* TableEntry(HWND window) const;

    // A label's caption; the label sizes itself to it, growing to the right.
    void SetLabelText(std::string_view objectName, const std::wstring& text);

    LayoutScale Scale() const { return m_scale; }
    int Dpi() const { return m_dpi; }

    // The control identifier of a sheet control (WM_COMMAND, GetDlgItem); 0 for none.
    static int ControlId(std::string_view objectName);
    // The object name a child window carries; empty for a window without one.
    static std::string ObjectName(HWND window);

private:
    struct Font {
        ControlFont font;
        int height = 0;  // the character height made, at the setting
        HFONT handle = nullptr;
    };

    // Makes the fonts and the scale for `dpi`; returns the fonts they replace, still alive.
    std::vector<Font> MakeFonts(int dpi);
    // The table's font of a control at the setting, and that font at another character height.
    HFONT FontFor(const SheetControl& control) const;
    HFONT FontOfHeight(const ControlFont& font, int height);
    // The font a control draws with: its table font, or a smaller one chosen for its texts.
    HFONT DrawingFont(std::size_t index) const;
    // A label's font, chosen so that its texts stop short of what stands beside it.
    HFONT FitLabelFont(std::size_t index, const MeasuringContext& measuring);
    // An edit's or drop-down box's narrow margins, and a font chosen so that its texts stand
    // whole within them.
    void FitFieldFont(std::size_t index, const MeasuringContext& measuring);
    // Where a control goes at the current scale; a label as wide as `text`.
    RECT Bounds(std::size_t index, const std::wstring& text,
                const MeasuringContext& measuring) const;
    void FitComboBox(HWND window, const RECT& bounds);
    void PlaceControl(std::size_t index, const MeasuringContext& measuring);
    void GroupSexPair(HINSTANCE instance);
    void PlaceSexGroup();

    HWND m_parent = nullptr;
    std::vector<HWND> m_windows;       // by table index
    std::vector<HFONT> m_chosenFonts;  // by table index; nullptr: the table's font
    HWND m_sexGroup = nullptr;
    std::vector<Font> m_fonts;
    // The text field height that gave a drop-down box of that font its laid-out height.
    struct FittedField {
        HFONT font;
        int height;
        int fieldHeight;
    };
    std::vector<FittedField> m_fittedFields;
    LayoutScale m_scale;
    int m_dpi = 96;
};

}  // namespace corvantis
