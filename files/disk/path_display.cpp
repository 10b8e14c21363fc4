/*
 * Turns paths into UTF-8 text for messages and the player's text back into paths, by way of UTF-16
 * on Windows and byte for byte elsewhere.
 */
#include "path_display.h"

#include <algorithm>

#include "text_utf16.h"

namespace corvantis {

std::string PathForPlayer(const std::filesystem::path& path) {
#ifdef _WIN32
    const std::wstring& native = path.native();
    // On Windows a wchar_t is one UTF-16 unit, so copying unit by unit loses nothing.
    std::string text = Utf16ToUtf8(std::u16string(native.begin(), native.end()));
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
#else
    return path.native();
#endif
}

std::string GamePathForPlayer(std::string_view gamePath) {
    std::string text(gamePath);
#ifdef _WIN32
    std::replace(text.begin(), text.end(), '/', '\\');
#endif
    return text;
}

std::filesystem::path PathFromPlayerText(std::string_view text) {
#ifdef _WIN32
    const std::u16string wide = Utf8ToUtf16(text);
    return std::filesystem::path(std::wstring(wide.begin(), wide.end()));
#else
    return std::filesystem::path(std::string(text));
#endif
}

}  // namespace corvantis
