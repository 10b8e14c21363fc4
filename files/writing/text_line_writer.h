#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvantis {

// Builds the bytes of one game file, line by line, in the conventions all three files share:
// single-byte text written byte for byte, CR LF line ends, numbers in a locale-free form.
// It only collects bytes; putting them on disk is SaveFileAtomically's job, so a file is
// replaced in one step once its whole content is known.
class TextLineWriter {
public:
    // The bytes of `text` in order; every LF among them becomes CR LF, a lone CR stays as it is.
    void PutText(std::string_view text);
    void PutCharacter(char c);
    void PutInteger(std::int32_t value);
    void PutReal(float value);
    // A line end: CR LF.
    void EndLine();

    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

}  // namespace corvantis
