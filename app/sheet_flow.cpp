// The character sheet while the player edits it: the skill bars and the budget, the portrait and
// its keys, what was last saved, leaving the sheet.

#include "sheet_flow.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game_folder_contents.h"
#include "game_folder_rule.h"
#include "measures_preview.h"
#include "question.h"
#include "sheet_controls.h"
#include "sheet_fill.h"
#include "sheet_view.h"
#include "skill_list.h"

namespace corvantis {

namespace fs = std::filesystem;

// Only decides; AfterFirstShowing acts on the warning, the question and the operative file once
// the window is up. The folder counts as the working folder only when none was given, even if the
// one given is the same. A warning can arise only for a given folder.
StartUpPlan PlanStartUp(const std::optional<fs::path>& gameFolderGiven,
                        const std::optional<fs::path>& operativeFile,
                        const fs::path& workingFolder) {
    StartUpPlan plan;
    plan.gameFolder = StartingGameFolder(gameFolderGiven, workingFolder);
    plan.gameFolderIsWorkingFolder = !gameFolderGiven && plan.gameFolder == workingFolder;
    plan.askForGameFolder = AsksForGameFolderAtStart(gameFolderGiven.has_value(), plan.gameFolder);
    if (gameFolderGiven)
        plan.warning =
            GivenGameFolderWarning(*gameFolderGiven, MissingDataFolders(*gameFolderGiven));
    plan.operativeFile = operativeFile;
    return plan;
}

SheetFlow::SheetFlow(SheetView& view, SheetServices services)
    : m_view(view), m_services(std::move(services)) {}

// The value labels are read from the bars and the remaining points from the budget, so both must
// already hold their starting values. MarkSaved comes last, so that an untouched sheet counts as
// unchanged.
void SheetFlow::ShowStartingState() {
    ShowPortrait();
    for (int skill = 0; skill < kSkillCount; ++skill)
        m_view.SetLabelText(SkillValueLabelName(skill),
                            std::to_string(m_view.SkillBarPosition(skill)));
    ShowRemainingPoints(m_budget.RemainingText());
    MarkSaved();
}

// The order matters to the player: the warning about the given folder first, then the question for
// a folder, and the operative file only after that has been dealt with.
void SheetFlow::AfterFirstShowing(const StartUpPlan& plan) {
    if (!plan.warning.empty()) m_view.Warn(plan.warning);
    if (plan.askForGameFolder) AskForGameFolderAtStart();
    if (plan.operativeFile) OpenOperativeFile(*plan.operativeFile);
}

void SheetFlow::SetGameFolder(const fs::path& folder, bool isWorkingFolder) {
    m_gameFolder = folder;
    m_gameFolderIsWorkingFolder = isWorkingFolder;
    m_view.ShowGameFolder(GameFolderTip(folder));
}

// The bar has already moved when this runs, so its position is a request that the budget may grant
// only in part. If 60 is asked and 45 granted, the bar is put back to 45, the label shows the
// budget's text for it, and the announcement says that the bar stopped at the limit.
void SheetFlow::SkillBarMoved(int skill) {
    const int asked = m_view.SkillBarPosition(skill);
    const SkillChange change = m_budget.Change(skill, asked);
    if (change.position != asked) m_view.SetSkillBarPosition(skill, change.position);
    m_view.SetLabelText(SkillValueLabelName(skill), change.valueLabel);
    m_view.AnnounceSkillPoints(
        skill, SkillPointsAnnouncement(change.remainingLabel, change.position != asked));
    ShowRemainingPoints(change.remainingLabel, skill);
}

// Keeps the visible number and what screen readers hear in step. The bar named by announcedSkill
// is left out of the new descriptions, as SkillBarMoved has just announced the points for it.
void SheetFlow::ShowRemainingPoints(const std::string& remaining, int announcedSkill) {
    m_view.SetLabelText(kRemainingPointsLabel, remaining);
    // Read with its caption: "Skill Points Remaining: 340".
    if (const SheetControl* caption = FindSheetControl(kRemainingPointsCaption))
        m_view.SetAccessibleName(kRemainingPointsLabel,
                                 RemainingPointsAccessibleName(caption->text, remaining));
    // Every bar tells the points left when it gets the focus; the bar just moved said it already.
    for (int skill = 0; skill < kSkillCount; ++skill)
        if (skill != announcedSkill)
            m_view.SetAccessibleDescription(SkillBarName(skill),
                                            SkillPointsAnnouncement(remaining, false));
}

// Moves the portrait by one step and shows it. With no portraits there is nothing to step through,
// so the selection stays as it is.
void SheetFlow::PortraitStepped(UpDownButton button) {
    const int count = m_view.PortraitCount();
    if (count <= 0) return;
    m_portrait.Step(button, count);
    ShowPortrait();
}

void SheetFlow::ShowPortrait() {
    const int count = m_view.PortraitCount();
    m_view.ShowPortrait(PicIndex(), PortraitAccessibleName(PicIndex(), count),
                        PortraitChooserValue(PicIndex(), count));
}

// Returns true when the key has been dealt with. Up goes forwards but Page Up goes backwards, and
// the other way round for Down and Page Down. Home and End count as dealt with even when there is
// no portrait to go to.
bool SheetFlow::PortraitKey(NavigationKey key) {
    switch (key) {
        case NavigationKey::Left:
        case NavigationKey::Down:
        case NavigationKey::PageUp:
            m_view.ClickPortraitArrow(UpDownButton::Previous);
            return true;
        case NavigationKey::Right:
        case NavigationKey::Up:
        case NavigationKey::PageDown:
            m_view.ClickPortraitArrow(UpDownButton::Next);
            return true;
        case NavigationKey::Home:
        case NavigationKey::End: {
            // Through the arrows, as a player would get there, so the control stays in step.
            const SheetControl* upDown = FindSheetControl(kPortraitUpDown);
            const int count = m_view.PortraitCount();
            if (!upDown || !upDown->range || count <= 0) return true;
            const int target = key == NavigationKey::Home ? 0 : count - 1;
            // The list of clicks is worked out once, before the first click, so the portrait
            // changing along the way does not alter it. With 31 portraits, End aims at index 30.
            for (const UpDownButton click : PortraitClicks(PicIndex(), m_view.PortraitUpDownPosition(),
                                                           target, count, *upDown->range))
                m_view.ClickPortraitArrow(click);
            return true;
        }
    }
    return false;
}

void SheetFlow::MeasuresChanged() {
    m_view.SetLabelText(kMeasuresPreviewLabel,
                        MeasuresPreview(m_view.FieldText(kHeightField), m_view.FieldText(kWeightField)));
}

// Gathers the field texts, bar positions, sex and portrait as they stand now. MarkSaved and
// SheetChanged both use it, so the saved and the present state are compared on the same terms.
SheetSnapshot SheetFlow::CurrentSnapshot() const {
    std::array<int, kSkillCount> skills{};
    for (int skill = 0; skill < kSkillCount; ++skill)
        skills[static_cast<std::size_t>(skill)] = m_view.SkillBarPosition(skill);
    return TakeSheetSnapshot(
        [this](std::string_view objectName) { return m_view.FieldText(objectName); }, skills,
        m_view.FemaleSelected(), PicIndex());
}

void SheetFlow::MarkSaved() {
    m_unsaved.MarkSaved(CurrentSnapshot());
}

bool SheetFlow::SheetChanged() const {
    return m_unsaved.Changed(CurrentSnapshot());
}

// An unchanged sheet is given up without a question. Otherwise only the go-ahead answer allows it,
// and any other answer keeps the player's work.
bool SheetFlow::MayDiscardChanges() {
    if (!SheetChanged()) return true;
    const std::string question = DiscardChangesQuestion(m_view.FieldText(kFirstNameField),
                                                        m_view.FieldText(kLastNameField));
    return m_view.Ask(DiscardChangesQuestionBox(question)) == kGoAheadAnswer;
}

// Ends the program itself once the player agrees, whereas MayClose only returns the answer and
// leaves the closing to its caller.
void SheetFlow::Exit() {
    if (MayDiscardChanges()) m_view.EndProgram();
}

bool SheetFlow::MayClose() {
    return MayDiscardChanges();
}

void SheetFlow::ShowAbout() {
    m_view.ShowDialog(SheetDialog::About);
}

// Reads the sheet's state, has PlanSheetFill work out the whole plan from it, and only then
// changes anything. The notes go back to the caller to be shown. The filled sheet is not marked as
// saved here.
std::vector<std::string> SheetFlow::FillSheet(const SheetValues& values) {
    SheetState now;
    for (int skill = 0; skill < kSkillCount; ++skill)
        now.skills[static_cast<std::size_t>(skill)] = m_view.SkillBarPosition(skill);
    now.picIndex = PicIndex();
    now.upDownPosition = m_view.PortraitUpDownPosition();
    now.portraitCount = m_view.PortraitCount();
    const SheetFillPlan plan = PlanSheetFill(values, now);

    for (const FieldFill& field : plan.texts) m_view.SetFieldText(field.objectName, field.text);
    m_view.SelectFemale(plan.female);
    // Through the up-down control, so it and the portrait stay in step.
    for (const UpDownButton click : plan.portraitClicks) m_view.ClickPortraitArrow(click);
    // The bars move as a player would move them, so the budget keeps the remaining points right.
    for (const SkillMove& move : plan.skillMoves) {
        // The position must be set first, because SkillBarMoved reads it back from the view before
        // asking the budget. The moves that lower a skill come first in the plan, so their points
        // are free again when the others are raised.
        m_view.SetSkillBarPosition(move.skill, move.position);
        SkillBarMoved(move.skill);
    }
    return plan.notes;
}

// The space goes in only between two names that both hold something. Spaces and tabs are then
// trimmed from the ends, but those inside stay. A name of blanks alone gives an empty string.
std::string OperativeName(std::string_view firstName, std::string_view lastName) {
    std::string name(firstName);
    if (!name.empty() && !lastName.empty()) name += ' ';
    name += lastName;
    const std::size_t first = name.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return name.substr(first, name.find_last_not_of(" \t") - first + 1);
}

namespace {

// Returns the table's size when no control has that name, so callers must compare the result with
// the size before using it as an index.
std::size_t TableIndexOf(std::string_view objectName) {
    const std::vector<SheetControl>& table = SheetControls();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].objectName == objectName) return i;
    return table.size();
}

}  // namespace

// Returns indexes into SheetControls() in the order a screen reader should meet them. For example,
// take a table of heading 0, its field 1 with place 2, a plain text 2 and a field 3 with place 1.
// The groups are {0, 1} and {2, 3}, and sorting by place gives 2, 3, 0, 1.
std::vector<std::size_t> SheetReadingOrder() {
    const std::vector<SheetControl>& table = SheetControls();
    // Headings are marked before the main loop, so that it can pass over them as loose texts. Each
    // is added later by the control that names it.
    std::vector<bool> isHeading(table.size(), false);
    for (const SheetControl& control : table)
        if (!control.heading.empty()) {
            const std::size_t heading = TableIndexOf(control.heading);
            if (heading < table.size()) isHeading[heading] = true;
        }
    // The radio pair holds one place, the Male button's, so that Tab reaches whichever of the
    // two is selected there and the arrows move within the pair.
    const SheetControl* male = FindSheetControl(kMaleButton);
    const int pairPlace = male ? male->tabPlace : -1;

    // Each control that has a tab place leads a group: the texts before it that name no other
    // control (a value label, a caption), then its own heading, then the control.
    struct Group {
        int place = 0;
        std::vector<std::size_t> members;
    };
    std::vector<Group> groups;
    std::vector<std::size_t> pending;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const SheetControl& control = table[i];
        if (control.tabPlace < 0) {
            if (!isHeading[i]) pending.push_back(i);
            continue;
        }
        Group group;
        // Every radio button takes the Male button's place, even if its own differs, so the sort
        // keeps the pair together.
        group.place = control.kind == ControlKind::RadioButton && pairPlace >= 0
                          ? pairPlace
                          : control.tabPlace;
        group.members = std::move(pending);
        // A vector that has been moved from may hold anything, so it is cleared before it collects
        // texts for the next group.
        pending.clear();
        if (!control.heading.empty()) {
            const std::size_t heading = TableIndexOf(control.heading);
            if (heading < table.size()) group.members.push_back(heading);
        }
        group.members.push_back(i);
        groups.push_back(std::move(group));
    }
    // The sort has to be stable: the radio buttons share a place and must stay in table order.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group& a, const Group& b) { return a.place < b.place; });
    std::vector<std::size_t> order;
    for (const Group& group : groups)
        order.insert(order.end(), group.members.begin(), group.members.end());
    // Texts after the last control with a tab place belong to no group and are read at the end.
    order.insert(order.end(), pending.begin(), pending.end());
    return order;
}

// Unlike SheetReadingOrder, this uses each control's own tabPlace and gives object names. Controls
// with a place of -1 are left out, and those that share a place keep their table order.
std::vector<std::string> SheetTabOrder() {
    std::vector<std::pair<int, std::string>> places;
    for (const SheetControl& control : SheetControls())
        if (control.tabPlace >= 0) places.emplace_back(control.tabPlace, control.objectName);
    std::stable_sort(places.begin(), places.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> order;
    order.reserve(places.size());
    for (auto& place : places) order.push_back(std::move(place.second));
    return order;
}

}  // namespace corvantis
