#pragma once

#include <windows.h>

#include <string_view>

struct IAccPropServices;

namespace corvantis {

// Names given to controls for screen readers where no label right before the control names it
// (a field that shares its heading, a skill bar, the portrait, the remaining points): through the
// system's accessibility annotation service. Needs COM on the calling thread; does nothing where
// the service is missing.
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
    // Forgets the names given to `control`, before it is destroyed.
    void Forget(HWND control);

private:
    IAccPropServices* m_services = nullptr;
};

}  // namespace corvantis
