#pragma once

#include <filesystem>

#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace corvantis::testing {

// Marks a file immutable, so that nobody, an administrator included, may change, replace or
// remove it, for as long as this lives. Held() is false where the system or the file system
// has no such mark, or the tests may not set it; the tests then use SaveOptions::refusesChange.
class ImmutableFile {
public:
    explicit ImmutableFile(const std::filesystem::path& file) : m_file(file) {
        m_held = SetMark(true);
    }
    ~ImmutableFile() {
        if (m_held) SetMark(false);
    }
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;
    bool Held() const { return m_held; }

private:
    bool SetMark(bool on) {
#ifdef __linux__
        const int fd = ::open(m_file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
#else
        (void)on;
        return false;
#endif
    }

    std::filesystem::path m_file;
    bool m_held = false;
};

}  // namespace corvantis::testing
