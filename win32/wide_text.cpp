/*
 * Converts between UTF-8 and wchar_t strings by way of char16_t strings, copied unit for unit,
 * which the size assertion below permits.
 */
#include "wide_text.h"

#include "text_utf16.h"

namespace corvantis {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the Windows API's wchar_t is UTF-16");

std::wstring Widen(std::string_view text) {
    const std::u16string wide = Utf8ToUtf16(text);
    return std::wstring(wide.begin(), wide.end());
}

std::string Narrow(std::wstring_view text) {
    return Utf16ToUtf8(std::u16string(text.begin(), text.end()));
}

}  // namespace corvantis
