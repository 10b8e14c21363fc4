/*
 * Collects one file's bytes in m_bytes; texts and line ends both pass through PutCharacter, the
 * one place where an LF gains its CR.
 */
#include "text_line_writer.h"

#include "number_format.h"

namespace corvantis {

void TextLineWriter::PutText(std::string_view text) {
    for (const char c : text) PutCharacter(c);
}

void TextLineWriter::PutCharacter(char c) {
    if (c == '\n') m_bytes += '\r';
    m_bytes += c;
}

void TextLineWriter::PutInteger(std::int32_t value) {
    m_bytes += FormatInteger(value);
}

void TextLineWriter::PutReal(float value) {
    m_bytes += FormatReal(value);
}

void TextLineWriter::EndLine() {
    PutCharacter('\n');
}

}  // namespace corvantis
