#include "exception_display.h"

#include <string>

#include "exception_texts.h"
#include "program_identity.h"
#include "wide_text.h"

namespace corvantis {

namespace {

// MessageBoxW disables the owner while it shows and activates it again afterwards.
constexpr UINT kBoxStyle = MB_OK | MB_ICONERROR;

void ShowErrorBox(HWND owner, std::string_view message) noexcept {
    try {
        MessageBoxW(owner, Widen(message).c_str(), Widen(kApplicationTitle).c_str(), kBoxStyle);
    } catch (...) {
        // Out of memory while widening the texts: the system's own caption, no text.
        MessageBoxW(owner, L"", nullptr, kBoxStyle);
    }
}

}  // namespace

void ShowException(HWND owner, const std::exception& error) {
    ShowErrorBox(owner, error.what());
}

void ShowUnknownException(HWND owner) {
    // An exception outside the standard family carries no message of its own.
    ShowErrorBox(owner, kUnexpectedErrorMessage);
}

}  // namespace corvantis
