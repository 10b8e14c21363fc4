#include "windows_long_paths.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

namespace fs = std::filesystem;

// Every path handed to the system takes the form the system needs: on Windows the long-path
// form past the limit, elsewhere the path as it is, however long.
TEST(SystemPath, IsTheFormTheSystemTakes) {
    const std::string deep(300, 'g');
    const fs::path paths[] = {"data/actor/Smith.act", fs::u8path("/games/" + deep + "/data/actor"),
                              fs::u8path(deep + "/Smith.act"), fs::path()};
    for (const fs::path& path : paths) {
#ifdef _WIN32
        EXPECT_EQ(SystemPath(path).native(), WindowsPath(path));
#else
        EXPECT_EQ(SystemPath(path), path);
#endif
    }
}

#ifdef _WIN32
TEST(WindowsPath, LeavesAShortPathAsItIs) {
    for (const wchar_t* path : {L"data\\actor\\Smith.act", L"C:/Games/data/actor/NUL",
                                L"\\\\server\\share\\data\\actor\\Smith.act"})
        EXPECT_EQ(WindowsPath(path), path);
}

TEST(WindowsPath, GivesALongPathTheExtendedPrefix) {
    const std::wstring deep(300, L'g');
    EXPECT_EQ(WindowsPath(L"C:/Games/" + deep + L"/data/../data/actor/Smith.act"),
              L"\\\\?\\C:\\Games\\" + deep + L"\\data\\actor\\Smith.act");
    EXPECT_EQ(WindowsPath(L"\\\\server\\share\\" + deep + L"\\Smith.act"),
              L"\\\\?\\UNC\\server\\share\\" + deep + L"\\Smith.act");
    const std::wstring prefixed = L"\\\\?\\C:\\" + deep;
    EXPECT_EQ(WindowsPath(prefixed), prefixed);
    // A relative path is made absolute from the working directory.
    const std::wstring relative = WindowsPath(deep + L"\\Smith.act");
    EXPECT_EQ(relative.rfind(L"\\\\?\\", 0), 0u);
    EXPECT_EQ(relative.substr(relative.size() - deep.size() - 10), deep + L"\\Smith.act");
}
#endif

}  // namespace
}  // namespace corvantis
