#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace corvantis::testing {

// A new empty folder under the system's temporary folder, removed with all it holds.
class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        for (int attempt = 0; attempt < 100; ++attempt) {
            m_path = std::filesystem::temp_directory_path() /
                     ("cc-test-" + std::to_string(now) + "-" + std::to_string(random()));
            if (std::filesystem::create_directory(m_path)) return;
        }
        throw std::runtime_error("cannot create a temporary folder");
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code error;
        // Windows will not delete a read-only file; a test may have left one.
        for (std::filesystem::recursive_directory_iterator it(m_path, error), end;
             !error && it != end; it.increment(error))
            if (!it->is_symlink(error))
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_write,
                                             std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(m_path, error);
    }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// A throw-away game folder with the three folders the game installs for character files.
class TempGameFolder {
public:
    TempGameFolder() {
        for (const char* folder :
             {"data/actor", "data/text/bios/english", "data/text/profile/english"})
            std::filesystem::create_directories(root() / folder);
    }
    std::filesystem::path root() const { return m_dir.path(); }

private:
    TempFolder m_dir;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Joins lines with CR LF, the game files' line end; the last line gets one only if asked.
inline std::string CrLfLines(std::initializer_list<std::string_view> lines, bool endLast) {
    std::string text;
    std::size_t i = 0;
    for (const std::string_view line : lines) {
        text += line;
        if (++i < lines.size() || endLast) text += "\r\n";
    }
    return text;
}

// Every name in `folder` and below other than a folder's (a link is listed, whatever it leads
// to), as paths relative to it.
inline std::vector<std::string> ListFiles(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_symlink() || !entry.is_directory())
            names.push_back(entry.path().lexically_relative(folder).generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace corvantis::testing
