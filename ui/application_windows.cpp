#include "application_windows.h"

namespace corvantis {

ApplicationWindows::ApplicationWindows() {
    sheet.SetDialogs([this] { return &About(); }, [this] { return &CharacterCreated(); });
}

// Both dialogs are owned by the sheet: the window system keeps them over it, minimises and
// restores them with it, and a modal dialog can never hide behind it or stay without it. Only the
// main window decides when the program ends; a dialog neither ends it when closed nor keeps it
// running.
AboutBox& ApplicationWindows::About() {
    if (m_about == nullptr) {
        m_about = new AboutBox(&sheet);
        m_about->setAttribute(Qt::WA_QuitOnClose, false);
    }
    return *m_about;
}

CharacterCreatedDialog& ApplicationWindows::CharacterCreated() {
    if (m_characterCreated == nullptr) {
        m_characterCreated = new CharacterCreatedDialog(&sheet);
        m_characterCreated->setAttribute(Qt::WA_QuitOnClose, false);
    }
    return *m_characterCreated;
}

}  // namespace corvantis
