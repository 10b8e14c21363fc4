#include "path_display.h"

#include <gtest/gtest.h>

#include "native_names.h"

namespace corvantis {
namespace {

TEST(PathDisplay, ShowsThePathAsTheSystemWritesItAndReadsItBack) {
    const char* texts[] = {"data/actor/Smith.act", "/games/My Corvantis",
                           "Spi\xC3\xBFl \xE2\x80\x94 Corvantis", "\xF0\x9F\x98\x80"};
    for (const char* text : texts) {
        const std::filesystem::path path = PathFromPlayerText(text);
        std::string expected = text;
#ifdef _WIN32
        for (char& c : expected)
            if (c == '/') c = '\\';
#endif
        EXPECT_EQ(PathForPlayer(path), expected);
        EXPECT_EQ(PathFromPlayerText(PathForPlayer(path)), path);
    }
}

// A folder of the game named in a message is written as the system writes the game folder's path
// next to it.
TEST(PathDisplay, ShowsTheGamesOwnPathsInTheSystemsStyle) {
    for (const char* gamePath : {"data/text/bios", "data", "Data/ACTOR"})
        EXPECT_EQ(GamePathForPlayer(gamePath), PathForPlayer(PathFromPlayerText(gamePath)));
#ifdef _WIN32
    EXPECT_EQ(GamePathForPlayer("data/text/bios"), "data\\text\\bios");
#else
    EXPECT_EQ(GamePathForPlayer("data/text/bios"), "data/text/bios");
#endif
}

// The name of another operative's file that answers in a game file's place is shown this way.
TEST(PathDisplay, ShowsANameMadeOfTheGamesBytesInUtf8) {
    EXPECT_EQ(PathForPlayer(NativeName("M\xfcller \x80.act")), "M\xc3\xbcller \xe2\x82\xac.act");
}

#ifndef _WIN32
TEST(PathDisplay, ANameThatIsNotUtf8KeepsItsBytes) {
    const std::filesystem::path path("/games/\xE9t\xE9");  // Latin-1 bytes on disk
    EXPECT_EQ(PathForPlayer(path), "/games/\xE9t\xE9");
    EXPECT_EQ(PathFromPlayerText(PathForPlayer(path)), path);
}
#endif

}  // namespace
}  // namespace corvantis
