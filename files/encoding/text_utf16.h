#pragma once

#include <string>
#include <string_view>

namespace corvantis {

// The layer's texts are UTF-8; a window whose toolkit speaks UTF-16 (Qt, the Windows API)
// converts at its edge with these. Malformed UTF-8 becomes U+FFFD, as does a lone surrogate
// going the other way, so a conversion never fails.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace corvantis
