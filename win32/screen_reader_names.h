#pragma once

#include <windows.h>

#include <string_view>

struct IAccPropServices;

namespace corvantis {

// What screen readers read for the sheet's controls beyond what the system gives them: names,
// descriptions, values and decoration kept out of the way, through the system's accessibility
// annotation service. Needs COM on the calling thread; does nothing where the service is missing
// (Wine has none).
class ScreenReaderNames {
public:
    ScreenReaderNames();
    ~ScreenReaderNames();
    ScreenReaderNames(const ScreenReaderNames&) = delete;
    ScreenReaderNames& operator=(const ScreenReaderNames&) = delete;

    // Gives `control` the name `name` (UTF-8); returns whether the service took it.
    bool Name(HWND control, std::string_view name);
    // Gives `control` the description `text` (UTF-8), which screen readers read after its name
    // and value; returns whether the service took it.
    bool Describe(HWND control, std::string_view text);
    // Gives `control` the value `text` (UTF-8) that screen readers read in place of its own (the
    // portrait up-down's "3 of 31"); returns whether the service took it.
    bool Value(HWND control, std::string_view text);
    // Keeps `control` (decoration) out of screen readers' way: they find it invisible.
    bool Hide(HWND control);
    // Forgets the names given to `control`, before it is destroyed.
    void Forget(HWND control);

private:
    IAccPropServices* m_services = nullptr;
};

}  // namespace corvantis
