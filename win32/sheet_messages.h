#pragma once

#include <windows.h>

#include <string_view>

namespace corvantis {

// The sheet's messages to the player, in the system's own boxes captioned with the application
// title, modal to `owner`. Texts are UTF-8 (the layer's).

// A warning with one OK button: a refused field, files that were not written.
void ShowSheetWarning(HWND owner, std::string_view text);

// The question before an operative's files are replaced: Replace or Cancel, Cancel the default
// and Escape's answer. True when the player chose Replace.
bool AskReplaceOperative(HWND owner, std::string_view question);

// The question before an operative of another game's folder is opened: Switch or Cancel, Cancel
// the default and Escape's answer. True when the player chose Switch.
bool AskSwitchGameFolder(HWND owner, std::string_view question);

// The question before changes to the sheet are dropped: Discard or Cancel, Cancel the default
// and Escape's answer. True when the player chose Discard.
bool AskDiscardChanges(HWND owner, std::string_view question);

// The control identifiers of the questions' first answers (Cancel's is IDCANCEL).
inline constexpr int kReplaceAnswerId = 100;
inline constexpr int kSwitchAnswerId = 101;
inline constexpr int kDiscardAnswerId = 102;

}  // namespace corvantis
