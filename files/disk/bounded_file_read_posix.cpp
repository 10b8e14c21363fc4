// Reading a small file on POSIX systems: one open without waiting, then the open descriptor is
// checked and read, so the name is resolved only once.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "bounded_file_read.h"

namespace corvantis {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    int get() const { return m_fd; }

private:
    int m_fd;
};

int OpenForReading(const char* path) {
    // O_NONBLOCK: opening a FIFO returns at once instead of waiting for a writer; for a regular
    // file it changes nothing. O_NOCTTY: a terminal is never made the process's own.
    int fd;
    do {
        fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace

BoundedFileRead ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes,
                                const FileReadSeams& seams) {
    if (seams.beforeOpening) seams.beforeOpening();
    const Descriptor file(OpenForReading(path.c_str()));
    if (file.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {FileReadStatus::Missing, {}};
        if (errno == ENXIO) return {FileReadStatus::NotAFile, {}};  // a socket
        return {FileReadStatus::Unreadable, {}};
    }
    if (seams.afterOpening) seams.afterOpening();

    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0) return {FileReadStatus::Unreadable, {}};
    if (!S_ISREG(opened.st_mode)) return {FileReadStatus::NotAFile, {}};
    if (opened.st_size < 0 || static_cast<std::uintmax_t>(opened.st_size) > maxBytes)
        return {FileReadStatus::TooLarge, {}};

    // Read in pieces up to one byte past the limit rather than trust the size, which a file that
    // is being written may outgrow.
    BoundedFileRead result{FileReadStatus::Read, {}};
    result.bytes.reserve(static_cast<std::size_t>(opened.st_size));
    char buffer[65536];
    while (result.bytes.size() <= maxBytes) {
        const std::size_t wanted = std::min(sizeof buffer, maxBytes + 1 - result.bytes.size());
        const ssize_t got = ::read(file.get(), buffer, wanted);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {FileReadStatus::Unreadable, {}};
        if (got == 0) break;
        result.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    if (result.bytes.size() > maxBytes) return {FileReadStatus::TooLarge, {}};
    return result;
}

}  // namespace corvantis
