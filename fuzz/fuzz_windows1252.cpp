// The Windows-1252 conversion of the game's files. Every byte string decodes, one character per
// byte, and encodes back to the same bytes. The input read as UTF-16 text either encodes (each
// character to one byte, decoding back to the same text) or is refused, as a whole.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "windows1252.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::u16string text = corvantis::DecodeWindows1252(bytes);
    FUZZ_CHECK(text.size() == bytes.size(), std::string(bytes));
    const std::optional<std::string> back = corvantis::EncodeWindows1252(text);
    FUZZ_CHECK(back.has_value(), std::string(bytes));
    FUZZ_CHECK(*back == bytes, std::string(bytes));

    std::u16string utf16;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        utf16 += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    if (const std::optional<std::string> encoded = corvantis::EncodeWindows1252(utf16)) {
        FUZZ_CHECK(encoded->size() == utf16.size(), std::string(bytes));
        FUZZ_CHECK(corvantis::DecodeWindows1252(*encoded) == utf16, std::string(bytes));
    }
    return 0;
}
