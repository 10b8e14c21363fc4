#pragma once

#include <string>
#include <string_view>

namespace corvantis {

// The layer's texts are UTF-8 and the Windows API speaks UTF-16 (wchar_t is 16 bits there):
// every text crosses into the window through these.
std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

}  // namespace corvantis
