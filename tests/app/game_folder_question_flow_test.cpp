/*
 * Drives GameFolderQuestionFlow through a recording view in place of a window. Start sets a search
 * going on another thread, and its result reaches the view's queue through Post; nothing of it
 * shows until the test calls RunPosted. The tests then play the user by setting the selected line
 * or the folder to be chosen, call the flow's methods, and read what it reported. The view is
 * declared before the flow, so it outlives it.
 */
#include "game_folder_question_flow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "configuration_sandbox.h"
#include "dialog_table.h"
#include "game_folder_rule.h"
#include "settings_file.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;

// "Where is the game?" without a window: the search's result is handed over through a queue the
// test runs, as a window's event loop would.
class RecordingQuestionView : public GameFolderQuestionView {
public:
    // Takes over the line the flow selects, as a list on screen would; a test may then change it.
    void ShowChoices(const GameFolderChoices& shown) override {
        choices = shown;
        selected = shown.selected;
    }
    int SelectedLine() const override { return selected; }
    void SetStatus(const std::string& text) override { status = text; }
    // Notes where the chooser would open and answers with chosenFolder; left empty, it stands for
    // a cancelled chooser.
    std::optional<fs::path> ChooseFolder(const fs::path& startIn) override {
        chooserStarts.push_back(startIn);
        return chosenFolder;
    }
    void Finish(int finished) override { result = finished; }
    // Called from the search's thread while the test may be waiting in RunPosted, hence the lock
    // around the queue.
    void Post(std::function<void()> task) override {
        const std::lock_guard<std::mutex> hold(lock);
        posted.push_back(std::move(task));
        arrived.notify_all();
    }

    // Runs what the search handed over, once it has.
    void RunPosted() {
        std::unique_lock<std::mutex> hold(lock);
        // The condition is tested before waiting, so a task posted earlier is not missed. On a
        // timeout the assertion leaves this method but not the test that called it.
        ASSERT_TRUE(arrived.wait_for(hold, std::chrono::seconds(10), [&] { return !posted.empty(); }));
        auto tasks = std::move(posted);
        posted.clear();
        // The tasks run with the lock released, so one that posts again does not block on it; its
        // new task waits for the next call.
        hold.unlock();
        for (auto& task : tasks) task();
    }

    GameFolderChoices choices;
    int selected = -1;
    std::string status;
    std::vector<fs::path> chooserStarts;
    std::optional<fs::path> chosenFolder;
    // Stays -1 until Finish is called, which is how the tests see that the question is still open.
    int result = -1;

    std::mutex lock;
    std::condition_variable arrived;
    std::vector<std::function<void()>> posted;
};

// Gives a search that returns this list at once and ignores the request to stop.
FindGamesFunction Finding(std::vector<FoundGame> found) {
    return [found](const std::atomic<bool>&) { return found; };
}

TEST(GameFolderQuestionFlow, ListsTheCurrentFolderWhileSearchingThenWhatWasFound) {
    RecordingQuestionView view;
    const fs::path current = fs::path("/games") / "Current";
    const fs::path found = fs::path("/games") / "Found";
    GameFolderQuestionFlow flow(view, current, Finding({{found, "Steam library"}}));
    flow.Start();
    // Holds however quickly the search ends, because its result is still waiting in the queue.
    EXPECT_EQ(view.status, kLookingForGameText);
    ASSERT_EQ(view.choices.lines.size(), 1u);
    EXPECT_TRUE(view.choices.lines[0].current);
    view.RunPosted();
    EXPECT_TRUE(flow.SearchEnded());
    EXPECT_EQ(view.status, SearchEndedText(1));
    ASSERT_EQ(view.choices.lines.size(), 2u);

    // Lines count from 0, so this is the second one, added by the search.
    view.selected = 1;
    flow.UseSelected();
    EXPECT_EQ(view.result, kOkResult);
    EXPECT_EQ(flow.Chosen(), view.choices.lines[1].folder);
}

TEST(GameFolderQuestionFlow, BrowseStartsAtTheSelectedLineAndCancellingReturnsToTheList) {
    RecordingQuestionView view;
    const fs::path found = fs::path("/games") / "Found";
    GameFolderQuestionFlow flow(view, std::nullopt, Finding({{found, "Wine prefix"}}));
    flow.Start();
    view.RunPosted();
    flow.Browse();
    // The single line found was selected by the flow itself, and the chooser starts there. With
    // chosenFolder still empty, the question stays open.
    EXPECT_EQ(view.chooserStarts, std::vector<fs::path>{found});
    EXPECT_EQ(view.result, -1);
    view.chosenFolder = fs::path("/elsewhere");
    view.selected = -1;
    flow.Browse();
    // With no line selected the chooser gets an empty path to start in.
    EXPECT_EQ(view.chooserStarts.back(), fs::path());
    EXPECT_EQ(view.result, kBrowsedResult);
    EXPECT_EQ(flow.Chosen(), fs::path("/elsewhere"));
}

TEST(GameFolderQuestionFlow, NotNowChoosesNothingAndNoLineNothingToUse) {
    RecordingQuestionView view;
    GameFolderQuestionFlow flow(view, std::nullopt, Finding({}));
    flow.Start();
    view.RunPosted();
    EXPECT_EQ(view.status, SearchEndedText(0));
    // Nothing was found and there is no current folder, so there is nothing to use and the
    // question must stay open.
    flow.UseSelected();
    EXPECT_EQ(view.result, -1);
    flow.NotNow();
    EXPECT_EQ(view.result, kClosedResult);
    EXPECT_EQ(flow.Chosen(), std::nullopt);
}

TEST(GameFolderQuestionFlow, AFolderChosenBeforeOutOfReachIsListedWithWhyAndCannotBeUsed) {
    // Must come before RememberGameFolder, so that the setting is written to a temporary folder
    // and not to the player's own.
    testing::ConfigurationSandbox settings;
    testing::TempFolder scratch;
    // Nothing creates usb inside the scratch folder, so the remembered path is sure to be missing.
    const fs::path gone = scratch.path() / "usb" / "Corvantis";
    ASSERT_TRUE(RememberGameFolder(gone));
    RecordingQuestionView view;
    GameFolderQuestionFlow flow(view, std::nullopt, Finding({}));
    flow.Start();
    view.RunPosted();
    ASSERT_EQ(view.choices.lines.size(), 1u);
    EXPECT_NE(view.choices.lines[0].text.find("not there now"), std::string::npos);
    view.selected = 0;
    flow.UseSelected();
    EXPECT_EQ(view.result, -1);
    // The setting stays: the drive may come back.
    EXPECT_EQ(ReadGameFolderSetting(), gone);
}

TEST(GameFolderQuestionFlow, AFailingSearchHasFoundNothing) {
    RecordingQuestionView view;
    // Throws in place of returning a list. An exception that left the search's thread would end
    // the whole program, so the flow has to turn it into an ended search with 0 games.
    GameFolderQuestionFlow flow(view, std::nullopt, [](const std::atomic<bool>&) -> std::vector<FoundGame> {
        throw std::runtime_error("disk gone");
    });
    flow.Start();
    view.RunPosted();
    EXPECT_TRUE(flow.SearchEnded());
    EXPECT_EQ(view.status, SearchEndedText(0));
}

TEST(GameFolderQuestionFlow, AnAnswerBeforeTheSearchEndsNeverWaitsForIt) {
    RecordingQuestionView view;
    // Both flags are shared with the search by value, since it may still be running when the flow
    // is gone. Release stays false here, so the loop ends through cancel alone.
    auto release = std::make_shared<std::atomic<bool>>(false);
    auto sawCancel = std::make_shared<std::atomic<bool>>(false);
    {
        GameFolderQuestionFlow flow(
            view, std::nullopt, [release, sawCancel](const std::atomic<bool>& cancel) {
                while (!*release && !cancel) std::this_thread::yield();
                *sawCancel = cancel.load();
                // Returns a game even after being cancelled, so that there is a late result for
                // the flow to drop.
                return std::vector<FoundGame>{{fs::path("/late"), "Steam library"}};
            });
        flow.Start();
        flow.NotNow();  // returns at once, the search still running
        EXPECT_FALSE(flow.SearchEnded());
    }
    // The search is told to stop, and posts nothing once its flow is gone.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The search stops in its own time after the flow's end, so the test waits for it, at most ten
    // seconds.
    while (!sawCancel->load() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_TRUE(sawCancel->load());
    // Waits on the view's queue directly, as RunPosted would fail when nothing comes. Here 200
    // milliseconds without a task is the expected outcome, and a late Post would end the wait
    // early with true.
    std::unique_lock<std::mutex> hold(view.lock);
    EXPECT_FALSE(view.arrived.wait_for(hold, std::chrono::milliseconds(200),
                                       [&] { return !view.posted.empty(); }));
}

}  // namespace
}  // namespace corvantis
