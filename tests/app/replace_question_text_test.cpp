/*
 * Builds small game folders on disk and checks when saving an operative calls for a question, and
 * the exact wording of that question. The fixture's Make puts one-byte files in a temporary folder
 * and Question asks about a last name there; nullopt means there is nothing to ask.
 */
#include "replace_question_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "../files/temp_game_folder.h"
#include "path_display.h"
#include "replaced_operatives.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;

class ReplaceQuestionText : public ::testing::Test {
protected:
    fs::path Game() const { return m_game.root(); }
    void Make(const char* relative) { testing::WriteBytes(Game() / relative, "x"); }
    std::optional<std::string> Question(const char* lastName) const {
        // The names used here are plain ASCII, so one text serves for both name arguments.
        return ReplaceOperativeQuestion(lastName, lastName, Game());
    }

    testing::TempGameFolder m_game;
};

TEST_F(ReplaceQuestionText, NothingToAskForANewOperativeOrANameTheFilesCannotHave) {
    Make("data/actor/Smithers.act");
    // Smithers.act begins with the same letters, so a match on the start of the name alone would
    // wrongly ask.
    EXPECT_EQ(Question("Smith"), std::nullopt);
    // Create Character refuses such a name; no question comes first.
    Make("data/actor/CON.act");
    EXPECT_EQ(Question("CON"), std::nullopt);
}

TEST_F(ReplaceQuestionText, NamesTheOperativeTheFolderAndTheFilesAsFoundOnDisk) {
    // Differs in case from the name asked for below. Where case matters, the question must still
    // find this file and show it as SMITH.act.
    Make("data/actor/SMITH.act");
    Make("data/text/profile/english/Smith.prf");
    std::string actor = PathForPlayer(PathFromPlayerText("data/actor/SMITH.act"));
    std::string profile = PathForPlayer(PathFromPlayerText("data/text/profile/english/Smith.prf"));
#ifdef _WIN32
    // Windows folders ignore case: the file is found under the name asked for.
    actor = PathForPlayer(PathFromPlayerText("data/actor/Smith.act"));
#endif
    const std::optional<std::string> question = Question("Smith");
    ASSERT_TRUE(question.has_value());
    // The game folder is shown in full, the files relative to it, the actor file before the
    // profile.
    EXPECT_EQ(*question,
              "An operative with the last name \"Smith\" already exists in the game "
              "folder\n" +
                  PathForPlayer(Game()) + "\n\n" + actor + "\n" + profile +
                  "\n\nIts current files are kept first in the folder\n" +
                  PathForPlayer(ReplacedOperativesFolder()) +
                  "\n(the newest 100 replaced operatives are kept).\n\nReplace the "
                  "operative's files with this sheet?");
}

}  // namespace
}  // namespace corvantis
