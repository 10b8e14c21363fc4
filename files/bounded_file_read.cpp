#include "bounded_file_read.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace corvantis {

namespace fs = std::filesystem;

BoundedFileRead ReadBoundedFile(const fs::path& path, std::size_t maxBytes) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return {FileReadStatus::Missing, {}};
    if (error) return {FileReadStatus::Unreadable, {}};
    if (status.type() != fs::file_type::regular) return {FileReadStatus::NotAFile, {}};

    std::ifstream in(path, std::ios::binary);
    if (!in) return {FileReadStatus::Unreadable, {}};
    // Read in pieces rather than by the size the system reports, which a file that is being
    // written may outgrow; stop one byte past the limit.
    BoundedFileRead result{FileReadStatus::Read, {}};
    char buffer[16384];
    while (result.bytes.size() <= maxBytes) {
        const std::size_t wanted = std::min(sizeof buffer, maxBytes + 1 - result.bytes.size());
        in.read(buffer, static_cast<std::streamsize>(wanted));
        result.bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (in.bad()) return {FileReadStatus::Unreadable, {}};
        if (in.eof()) break;
    }
    if (result.bytes.size() > maxBytes) return {FileReadStatus::TooLarge, {}};
    return result;
}

}  // namespace corvantis
