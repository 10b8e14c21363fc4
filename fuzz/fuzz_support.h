#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <system_error>

// Helpers shared by the fuzz targets. A failed check prints what went wrong and aborts, which
// libFuzzer reports as a crash and keeps the input that caused it.
namespace corvantis::fuzz {

[[noreturn]] inline void Fail(const char* file, int line, const char* check,
                              const std::string& detail) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, check);
    if (!detail.empty()) std::fprintf(stderr, "  %s\n", detail.c_str());
    std::abort();
}

// A folder of its own under the system's temporary folder (in memory where /dev/shm exists, as
// the targets write files on every run), removed when the fuzzer ends.
class TempFolder {
public:
    TempFolder() {
        std::error_code error;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, error))
            base = std::filesystem::temp_directory_path();
        std::string pattern = (base / "corvantis-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) Fail(__FILE__, __LINE__, "mkdtemp", pattern);
        m_path = pattern;
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

    // Removes everything inside the folder.
    void Empty() const {
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            std::filesystem::remove_all(entry.path());
    }

private:
    std::filesystem::path m_path;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Everything under `folder`: each entry's path relative to it, with a file's bytes, or "<folder>"
// for a folder and "<other>" for anything else (a link, say).
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).generic_string();
        if (entry.is_symlink())
            entries[name] = "<other>";
        else if (entry.is_directory())
            entries[name] = "<folder>";
        else if (entry.is_regular_file())
            entries[name] = ReadBytes(entry.path());
        else
            entries[name] = "<other>";
    }
    return entries;
}

}  // namespace corvantis::fuzz

#define FUZZ_CHECK(condition, detail)                                                        \
    do {                                                                                     \
        if (!(condition)) ::corvantis::fuzz::Fail(__FILE__, __LINE__, #condition, (detail)); \
    } while (false)
