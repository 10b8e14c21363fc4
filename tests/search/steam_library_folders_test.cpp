/*
 * Feeds texts in the format of Steam's libraryfolders.vdf to SteamLibraryPaths and compares the
 * paths it returns, in order. The texts are in memory, so nothing here touches the disk. One test
 * covers well-formed layouts, the other damaged texts and the cap on the number of libraries.
 */
#include "steam_library_folders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvantis {
namespace {

using Paths = std::vector<std::string>;

// As Steam writes it today, on Windows (escaped backslashes) and on Linux.
const char* const kCurrentLayout = R"("libraryfolders"
{
	"0"
	{
		"path"		"C:\\Program Files (x86)\\Steam"
		"label"		""
		"contentid"		"4417"
		"apps"
		{
			"228980"		"448913"
		}
	}
	"1"
	{
		"path"		"/mnt/games/SteamLibrary"
		"label"		"Spiele \"extern\""
		"apps"
		{
		}
	}
}
)";

// In the older layout the number's value is the path itself, while the current one has a block
// with a "path" key. Other keys beside the numbers, such as "TimeNextStatsReport", must not be
// taken for libraries.
TEST(SteamLibraryFolders, ReadsBothLayoutsAndTheirEscapes) {
    const struct {
        const char* name;
        std::string text;
        Paths paths;
    } rows[] = {
        {"current", kCurrentLayout, {"C:\\Program Files (x86)\\Steam", "/mnt/games/SteamLibrary"}},
        {"older",
         "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1561832478\"\n"
         "\t\"ContentStatsID\"\t\t\"-158337411\"\n\t\"1\"\t\t\"D:\\\\SteamLibrary\"\n"
         "\t\"2\"\t\t\"E:\\\\Games\\\\Steam\"\n}\n",
         {"D:\\SteamLibrary", "E:\\Games\\Steam"}},
        {"comments, bare words and letter case",
         "// written by hand\nlibraryfolders {\n  0 { PATH \"/a b/lib\" } // the first\n"
         "  1 { Path /c/lib }\n}\n",
         {"/a b/lib", "/c/lib"}},
        {"a path key outside a numbered library is not a library",
         "\"libraryfolders\" { \"path\" \"/not\" \"x\" { \"path\" \"/neither\" } "
         "\"0\" { \"apps\" { \"path\" \"/nor\" } } }",
         {}},
        {"an empty path is none", "\"libraryfolders\" { \"0\" { \"path\" \"\" } }", {}},
        {"UTF-8 names stay as they are",
         "\"libraryfolders\" { \"0\" { \"path\" \"/home/j\xC3\xBCrgen/Spiele\" } }",
         {"/home/j\xC3\xBCrgen/Spiele"}},
    };
    for (const auto& row : rows) EXPECT_EQ(SteamLibraryPaths(row.text), row.paths) << row.name;
}

// A file cut short or spoilt yields the libraries named before the damage, and never more than
// the cap.
TEST(SteamLibraryFolders, ADamagedFileYieldsTheLibrariesBeforeTheDamage) {
    const std::string current = kCurrentLayout;
    // Keeps the text up to and including "/mnt", four characters into the second path. Its quote
    // never closes, so the unfinished path must not be returned.
    const std::string cutInSecondPath = current.substr(0, current.find("/mnt/games") + 4);
    // Ends after the first library's closing brace, with the outer block still open.
    const std::string cutAfterFirst = current.substr(0, current.find("\"1\""));
    // Reading stops at the damage for good: in the row with a key without a value, the intact "/b"
    // after it is not returned. The binary row gives its length because its first byte is a NUL,
    // which would otherwise end the text.
    const struct {
        const char* name;
        std::string text;
        Paths paths;
    } rows[] = {
        {"empty", "", {}},
        {"cut inside a quote", cutInSecondPath, {"C:\\Program Files (x86)\\Steam"}},
        {"cut between libraries", cutAfterFirst, {"C:\\Program Files (x86)\\Steam"}},
        {"a stray closing brace", "} \"libraryfolders\" { \"0\" { \"path\" \"/a\" } }", {}},
        {"a block without a key", "{ \"0\" { \"path\" \"/a\" } }", {}},
        {"a key without a value", "\"libraryfolders\" { \"0\" { \"path\" } \"1\" { \"path\" \"/b\" } }",
         {}},
        {"binary bytes", std::string("\x00\xFF{\"\\", 5), {}},
        {"a backslash at the very end", "\"libraryfolders\" { \"0\" { \"path\" \"/a\\", {}},
    };
    for (const auto& row : rows) EXPECT_EQ(SteamLibraryPaths(row.text), row.paths) << row.name;

    std::string many = "\"libraryfolders\" {";
    // A thousand well-formed libraries, so that only the cap can shorten the list.
    for (int i = 0; i < 1000; ++i)
        many += " \"" + std::to_string(i) + "\" { \"path\" \"/lib" + std::to_string(i) + "\" }";
    many += " }";
    const Paths paths = SteamLibraryPaths(many);
    // An assertion that ends the test, because front() below must not be called on an empty list.
    ASSERT_EQ(paths.size(), kMaxSteamLibraries);
    EXPECT_EQ(paths.front(), "/lib0");
}

}  // namespace
}  // namespace corvantis
