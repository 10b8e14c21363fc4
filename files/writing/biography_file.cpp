/*
 * Writes an operative's name and history as the biography, cutting the history at each LF so that
 * the writer supplies the line ends.
 */
#include "biography_file.h"

namespace corvantis {

void WriteBiographyFile(TextLineWriter& writer, std::string_view lastName,
                        std::string_view firstName, std::string_view history) {
    writer.PutText(lastName);
    writer.PutText(", ");
    writer.PutText(firstName);
    writer.EndLine();
    writer.EndLine();

    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < history.size(); ++i) {
        if (history[i] != '\n') continue;
        std::size_t lineEnd = i;
        // Left in place, the CR of a pair would come out as CR CR LF. The first test keeps an LF
        // at index 0 from reading before the text.
        if (lineEnd > lineStart && history[lineEnd - 1] == '\r') --lineEnd;
        writer.PutText(history.substr(lineStart, lineEnd - lineStart));
        writer.EndLine();
        lineStart = i + 1;
    }
    // The rest after the last LF is a line too, so an empty history still gives one empty line.
    writer.PutText(history.substr(lineStart));
    writer.EndLine();
}

}  // namespace corvantis
