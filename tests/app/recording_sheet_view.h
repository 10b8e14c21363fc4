/*
 * Stands in for the real window in tests of the sheet's flows. The constructor fills the control
 * values from the SheetControls table; after that the flow reads and writes them through the
 * SheetView overrides, and the test reads the same public members directly. Questions and file
 * choosers are recorded first and then answered from queues that the test fills before it starts
 * the flow. Calls that interrupt the player, move the focus or end the program also add a word to
 * steps, so their order can be compared across kinds.
 */
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sheet_controls.h"
#include "sheet_flow.h"
#include "sheet_view.h"
#include "skill_list.h"

namespace corvantis::testing {

// A window that keeps the sheet's controls as plain values, records what the flows ask of it and
// answers from a script: what a player would do, without a toolkit.
class RecordingSheetView : public SheetView {
public:
    RecordingSheetView() {
        for (const SheetControl& control : SheetControls()) {
            // A scroll bar or up-down without a range falls through to the last branch and is kept
            // as a plain text control.
            if (control.kind == ControlKind::ScrollBar && control.range) {
                // The table knows a skill bar only by its object name, so the index is found by
                // comparing that name with SkillBarName of each skill. A scroll bar that matches
                // no skill sets nothing.
                for (int skill = 0; skill < kSkillCount; ++skill)
                    if (SkillBarName(skill) == control.objectName)
                        bars[static_cast<std::size_t>(skill)] = control.range->position;
            } else if (control.kind == ControlKind::UpDown && control.range) {
                upDownRange = *control.range;
                upDownPosition = control.range->position;
            } else if (control.kind != ControlKind::Panel) {
                texts[control.objectName] = control.text;
            }
            // Stands outside the chain above because the button also has a caption, which has
            // already gone into texts.
            if (control.objectName == kFemaleButton) female = control.checked;
        }
    }

    // Who answers the clicks on the up-down's arrows, as the window forwards them.
    SheetFlow* flow = nullptr;

    // The transparent comparison lets find take a string_view as it is. Writing with operator[]
    // still needs a std::string key, hence the conversions in the setters.
    std::map<std::string, std::string, std::less<>> texts;
    std::array<int, kSkillCount> bars{};
    bool female = false;
    ControlRange upDownRange;
    int upDownPosition = 0;
    // Not tied to upDownRange: a test that changes this number leaves the limits of the arrows
    // where they were.
    int portraitCount = 31;

    // What was asked, told and shown, in order.
    std::vector<Question> questions;
    std::vector<std::string> warnings;
    std::vector<SheetDialog> dialogs;
    std::vector<std::string> focused;
    std::vector<std::filesystem::path> chooserStarts;
    // An empty entry means the question was asked while no folder was set; an empty vector means
    // it was not asked at all.
    std::vector<std::optional<std::filesystem::path>> gameFolderQuestions;  // their `current`
    std::vector<std::string> announcements;
    std::map<std::string, std::string, std::less<>> accessibleNames;
    std::map<std::string, std::string, std::less<>> accessibleDescriptions;
    std::string portraitName;
    std::string portraitChooserValue;
    std::string gameFolderShown;
    // A count rather than a flag, so a test can tell one request to end from two.
    int programEnded = 0;
    // Every request, one word each, to check the order of steps.
    std::vector<std::string> steps;

    // The player's answers, used up in order; the Escape answer once none are left.
    std::deque<int> answers;
    std::deque<std::optional<std::filesystem::path>> chosenFiles;
    std::deque<std::optional<std::filesystem::path>> chosenGameFolders;

    // An unknown name reads as empty text, so a misspelt object name shows up as a wrong value,
    // not as a failure here.
    std::string FieldText(std::string_view objectName) const override {
        const auto text = texts.find(objectName);
        return text == texts.end() ? std::string() : text->second;
    }
    void SetFieldText(std::string_view objectName, const std::string& text) override {
        texts[std::string(objectName)] = text;
    }
    // Labels and fields share one map, so a test reads a label back with FieldText too. Neither
    // setter adds to steps.
    void SetLabelText(std::string_view objectName, const std::string& text) override {
        texts[std::string(objectName)] = text;
    }
    void FocusField(std::string_view objectName) override {
        focused.emplace_back(objectName);
        steps.push_back("focus");
    }
    int SkillBarPosition(int skill) const override {
        return bars[static_cast<std::size_t>(skill)];
    }
    void SetSkillBarPosition(int skill, int position) override {
        bars[static_cast<std::size_t>(skill)] = position;
    }
    bool FemaleSelected() const override { return female; }
    void SelectFemale(bool selected) override { female = selected; }
    int PortraitUpDownPosition() const override { return upDownPosition; }
    void ClickPortraitArrow(UpDownButton button) override {
        const int moved = button == UpDownButton::Next ? upDownPosition + 1 : upDownPosition - 1;
        // At either end of the range the click does nothing and the flow is not told. With a
        // maximum of 5 and the position at 5, Next would give 6 and returns here.
        if (moved < upDownRange.minimum || moved > upDownRange.maximum) return;
        upDownPosition = moved;
        // The position is stored before the call, so a flow that asks for PortraitUpDownPosition
        // while handling the step sees the new value. Without a flow only the position moves.
        if (flow) flow->PortraitStepped(button);
    }
    int PortraitCount() const override { return portraitCount; }
    void ShowPortrait(int, const std::string& imageName, const std::string& chooserValue) override {
        portraitName = imageName;
        portraitChooserValue = chooserValue;
    }
    void SetAccessibleName(std::string_view objectName, const std::string& name) override {
        accessibleNames[std::string(objectName)] = name;
    }
    void SetAccessibleDescription(std::string_view objectName, const std::string& text) override {
        accessibleDescriptions[std::string(objectName)] = text;
    }
    void AnnounceSkillPoints(int skill, const std::string& announcement) override {
        // The description holds only the latest announcement for that bar, while the list keeps
        // them all in order.
        accessibleDescriptions[SkillBarName(skill)] = announcement;
        announcements.push_back(announcement);
    }
    int Ask(const Question& question) override {
        questions.push_back(question);
        steps.push_back("ask");
        // With answers holding just 0, the first question gets 0 and the second gets its own
        // Escape answer. The value is not checked against the number of answers the question
        // offers.
        if (answers.empty()) return question.escapeAnswer;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Warn(const std::string& text) override {
        warnings.push_back(text);
        steps.push_back("warn");
    }
    void ShowDialog(SheetDialog dialog) override {
        dialogs.push_back(dialog);
        steps.push_back("dialog");
    }
    std::optional<std::filesystem::path> ChooseOperativeFile(
        const std::filesystem::path& startIn) override {
        // Recorded before the script is consulted, so a cancelled chooser still leaves its trace.
        chooserStarts.push_back(startIn);
        steps.push_back("choose");
        return Next(chosenFiles);
    }
    // The search function is ignored: the reply comes from chosenGameFolders alone, and no search
    // for games is run by this view.
    std::optional<std::filesystem::path> AskWhereTheGameIs(
        const std::optional<std::filesystem::path>& current, const FindGamesFunction&) override {
        gameFolderQuestions.push_back(current);
        steps.push_back("where");
        return Next(chosenGameFolders);
    }
    void ShowGameFolder(const std::string& tip) override { gameFolderShown = tip; }
    // Returns to the caller like any other call, so whatever the flow does after asking for the
    // end still runs and is recorded.
    void EndProgram() override {
        ++programEnded;
        steps.push_back("end");
    }

private:
    static std::optional<std::filesystem::path> Next(
        std::deque<std::optional<std::filesystem::path>>& script) {
        // An exhausted script gives the same result as a scripted nullopt: the player chose
        // nothing.
        if (script.empty()) return std::nullopt;
        auto next = script.front();
        script.pop_front();
        return next;
    }
};

}  // namespace corvantis::testing
