#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "dialog_table.h"

namespace corvantis {

// A dialog made from its table (the About box, "Character Created!"), shown modally over its
// owner: the owner takes no input while it is shown, and is active again afterwards. The OK
// button ends it with its modal result, the close box (or Alt+F4, or the system menu's Close)
// with kClosedResult; Escape does nothing, the dialog having no cancel button. The first showing
// is placed by the dialogs' rule (dialog_layout.h: centred over the owner, within its monitor's
// work area); each later one opens where the player left the last (and, for a resizable dialog,
// at that size).
class InformationDialog {
public:
    InformationDialog(HINSTANCE instance, const DialogTable& table);
    InformationDialog(const InformationDialog&) = delete;
    InformationDialog& operator=(const InformationDialog&) = delete;

    // Shows the dialog and returns its modal result when it is closed.
    int ShowModal(HWND owner);

    // The window while it is shown; nullptr otherwise.
    HWND Handle() const { return m_window; }
    const DialogTable& Table() const { return m_table; }

private:
    static INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void BuildControls(int dpi);
    // A one-line text's font on a panel, where the table's runs past the panel's frame; nullptr
    // when the table's font fits. The caller deletes it.
    HFONT PanelTextFont(HWND label, const DialogControl& control, const std::wstring& text,
                        const RECT& place, int dpi) const;
    void Place(int dpi);
    void Finish(int result);

    HINSTANCE m_instance;
    const DialogTable& m_table;
    HWND m_window = nullptr;
    HWND m_owner = nullptr;
    HWND m_focus = nullptr;
    std::optional<RECT> m_lastPlace;  // where it was when last closed (window rectangle)
    HFONT m_dialogFont = nullptr;
    std::vector<HFONT> m_ownFonts;
};

}  // namespace corvantis
