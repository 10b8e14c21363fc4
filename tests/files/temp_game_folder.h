#pragma once

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace corvantis::testing {

// A throw-away game folder with the three folders the game installs for character files.
class TempGameFolder {
public:
    TempGameFolder() {
        for (const char* folder :
             {"data/actor", "data/text/bios/english", "data/text/profile/english"})
            std::filesystem::create_directories(root() / folder);
    }
    std::filesystem::path root() const { return m_dir.path().toStdString(); }

private:
    QTemporaryDir m_dir;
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

// Every file name in `folder` and below, as paths relative to it.
inline std::vector<std::string> ListFiles(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (!entry.is_directory())
            names.push_back(entry.path().lexically_relative(folder).generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace corvantis::testing
