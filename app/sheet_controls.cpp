#include "sheet_controls.h"

#include <utility>

#include "last_name_check.h"
#include "measures_preview.h"
#include "sheet_field_limits.h"
#include "skill_list.h"

namespace corvantis {

namespace {

constexpr std::string_view kFamily = "Verdana";
constexpr ControlFont kHeadingFont{kFamily, 15, false};
constexpr ControlFont kSmallFont{kFamily, 13, false};
constexpr ControlFont kSeparatorFont{kFamily, 13, true};
constexpr ControlFont kButtonFont{kFamily, 16, false};
constexpr ControlFont kPreviewFont{kFamily, 11, false};

constexpr int kFirstSkillTop = 32;
constexpr int kSkillRowSpacing = 24;
// The skill captions' widths as laid out, in skill order.
constexpr std::array<int, kSkillCount> kSkillCaptionWidths{71, 70, 79, 53, 41, 74, 72, 48, 61, 48};
constexpr int kFirstSkillTabPlace = 11;
constexpr int kHeightAndWeightLength = 3;
constexpr int kListTextLength = static_cast<int>(kListFieldLength);

SheetControl Label(std::string name, ControlRect rect, std::string text, ControlFont font) {
    SheetControl control;
    control.objectName = std::move(name);
    control.kind = ControlKind::Label;
    control.rect = rect;
    control.text = std::move(text);
    control.font = font;
    return control;
}

// A control the player fills in: its tab place, its names for readers and messages, and the
// sheet value it holds.
SheetControl Field(std::string name, ControlKind kind, ControlRect rect, int tabPlace,
                   std::string accessibleName, std::string heading, std::string SheetValues::*value,
                   std::string fieldName, int maxLength = 0) {
    SheetControl control;
    control.objectName = std::move(name);
    control.kind = kind;
    control.rect = rect;
    control.tabPlace = tabPlace;
    control.tabStop = true;
    control.accessibleName = std::move(accessibleName);
    control.heading = std::move(heading);
    control.value = value;
    control.fieldName = std::move(fieldName);
    control.maxLength = maxLength;
    return control;
}

SheetControl List(std::string name, ControlRect rect, int tabPlace, std::string accessibleName,
                  std::string heading, std::string SheetValues::*value, std::string fieldName,
                  std::vector<std::string> items) {
    SheetControl control =
        Field(std::move(name), ControlKind::ComboBox, rect, tabPlace, std::move(accessibleName),
              std::move(heading), value, std::move(fieldName), kListTextLength);
    control.items = std::move(items);
    return control;
}

SheetControl RadioButton(std::string name, ControlRect rect, std::string text, int tabPlace,
                         bool checked) {
    SheetControl control;
    control.objectName = std::move(name);
    control.kind = ControlKind::RadioButton;
    control.rect = rect;
    control.text = std::move(text);
    control.font = kHeadingFont;
    control.tabPlace = tabPlace;
    control.tabStop = checked;
    control.checked = checked;
    return control;
}

void AddSkillRows(std::vector<SheetControl>& controls) {
    for (int skill = 0; skill < kSkillCount; ++skill) {
        const SkillInfo& info = kSkillList[static_cast<std::size_t>(skill)];
        const int top = kFirstSkillTop + skill * kSkillRowSpacing;
        // The bar speaks its value and its skill itself.
        SheetControl value = Label(SkillValueLabelName(skill), {360, top, 16, 16}, {}, kSmallFont);
        value.hiddenFromReaders = true;
        controls.push_back(std::move(value));
        SheetControl bar;
        bar.objectName = SkillBarName(skill);
        bar.kind = ControlKind::ScrollBar;
        bar.rect = {392, top, 121, 16};
        bar.tabPlace = kFirstSkillTabPlace + skill;
        bar.tabStop = true;
        bar.range = ControlRange{kMinSkill, kMaxSkill, kStartSkill, 1, 10};
        bar.accessibleName = std::string(info.caption);
        bar.heading = SkillCaptionLabelName(skill);
        controls.push_back(std::move(bar));
        SheetControl caption =
            Label(SkillCaptionLabelName(skill),
                  {528, top, kSkillCaptionWidths[static_cast<std::size_t>(skill)], 16},
                  std::string(info.caption), kSmallFont);
        caption.hiddenFromReaders = true;
        controls.push_back(std::move(caption));
    }
}

// Fields are read by their own names; the heading each stands under follows as its description.
// A heading that heads several fields stands right before the first only.
void DescribeByHeadings(std::vector<SheetControl>& controls) {
    static const std::array<std::pair<std::string_view, std::string_view>, 4> kSharedHeadings{
        {{"lname", "Label1"}, {"mid2", "Label35"}, {"ComboBox3", "Label27"}, {"year", "Label27"}}};
    const auto textOf = [&](std::string_view objectName) {
        for (const SheetControl& control : controls)
            if (control.objectName == objectName) return control.text;
        return std::string();
    };
    for (SheetControl& control : controls) {
        // A skill bar's caption is its name; its description tells the points left.
        if (control.kind == ControlKind::ScrollBar) continue;
        std::string_view heading = control.heading;
        for (const auto& [field, shared] : kSharedHeadings)
            if (control.objectName == field) heading = shared;
        if (!heading.empty()) control.accessibleDescription = textOf(heading);
    }
}

std::vector<std::string> DayNumbers() {
    std::vector<std::string> days;
    for (int day = 1; day <= 31; ++day) days.push_back(std::to_string(day));
    return days;
}

std::vector<SheetControl> BuildSheetControls() {
    using K = ControlKind;
    std::vector<SheetControl> c;
    c.push_back(Label("Label1", {16, 8, 127, 18}, "Name (first, last)", kHeadingFont));
    // "Name (first, last)" heads two edits; each gets its half as its name.
    c.push_back(Field("fname", K::Edit, {16, 32, 73, 24}, 0, "First name", "Label1",
                      &SheetValues::firstName, "First name"));
    // The last name is part of the file names, which leave room for this many bytes; in
    // Windows-1252 each character the files can hold is one byte.
    c.push_back(Field("lname", K::Edit, {96, 32, 105, 24}, 1, "Last name", {},
                      &SheetValues::lastName, "Last name", int{kMaxLastNameBytes}));

    c.push_back(Label("Label3", {16, 64, 78, 18}, "Nationality", kHeadingFont));
    c.push_back(List(
        "ComboBox1", {16, 88, 153, 24}, 2, "Nationality", "Label3", &SheetValues::nationality,
        "Nationality",
        {"American", "Australian", "Austrian", "Brazilian",    "British", "Canadian", "Colombian",
         "Egyptian", "French",     "German",   "Greek",        "Israeli", "Italian",  "Norwegian",
         "Other",    "Polish",     "Russian",  "South Korean", "Spanish", "Swedish"}));

    // One group holding one tab place: Tab reaches the selected button, the arrow keys move
    // within the pair.
    c.push_back(RadioButton(std::string(kMaleButton), {16, 128, 57, 17}, "Male", 3, true));
    c.push_back(RadioButton(std::string(kFemaleButton), {104, 128, 81, 17}, "Female", 3, false));

    c.push_back(Label("Label35", {16, 160, 73, 18}, "Military ID", kHeadingFont));
    SheetControl idFirst =
        Field("mid1", K::Edit, {16, 184, 65, 24}, 4, "Military ID, first part", "Label35",
              &SheetValues::idFirst, "Military ID (first part)", int{kIdFirstPartLength});
    idFirst.text = "RCT0000";
    c.push_back(std::move(idFirst));
    SheetControl separator = Label("Label36", {88, 184, 9, 16}, "_", kSeparatorFont);
    separator.hiddenFromReaders = true;
    c.push_back(std::move(separator));
    SheetControl idSecond =
        Field("mid2", K::Edit, {104, 184, 49, 24}, 5, "Military ID, second part", {},
              &SheetValues::idSecond, "Military ID (second part)", int{kIdSecondPartLength});
    idSecond.text = "A0000";
    c.push_back(std::move(idSecond));

    c.push_back(Label("Label28", {224, 8, 55, 18}, "Portrait", kHeadingFont));
    SheetControl image;
    image.objectName = std::string(kPortraitImage);
    image.kind = K::Image;  // the portrait at its top-left corner, neither stretched nor centred
    image.rect = {224, 32, 97, 145};
    c.push_back(std::move(image));
    SheetControl upDown;
    upDown.objectName = std::string(kPortraitUpDown);
    // Horizontal, no wrap-around, no associated control. A tab stop: the arrow keys step the
    // portrait as the arrows do.
    upDown.kind = K::UpDown;
    upDown.rect = {224, 184, 97, 25};
    upDown.tabPlace = 6;
    upDown.tabStop = true;
    upDown.range = ControlRange{-500, 500, 0, 1, 1};
    // Read as "Portrait, 3 of 31": its value tells the portrait shown.
    upDown.accessibleName = "Portrait";
    c.push_back(std::move(upDown));

    c.push_back(Label("Label32", {16, 224, 29, 18}, "Hair", kHeadingFont));
    c.push_back(Field("hair", K::Edit, {16, 248, 65, 24}, 7, "Hair colour", "Label32",
                      &SheetValues::hair, "Hair"));
    c.push_back(Label("Label31", {112, 224, 35, 18}, "Eyes", kHeadingFont));
    c.push_back(Field("eyes", K::Edit, {112, 248, 65, 24}, 8, "Eye colour", "Label31",
                      &SheetValues::eyes, "Eyes"));
    c.push_back(Label("Label30", {216, 224, 66, 18}, "Specialty", kHeadingFont));
    c.push_back(List("ComboBox4", {216, 248, 105, 24}, 9, "Specialty", "Label30",
                     &SheetValues::specialty, "Specialty",
                     {"Assault", "Demolitions", "Electronics", "Recon", "Sniper"}));

    c.push_back(Label("Label2", {16, 288, 131, 18}, "Character History", kHeadingFont));
    // Word-wrapped, no scroll bars, Enter starts a new line; a line break counts as two
    // characters (CR LF).
    SheetControl history =
        Field("history", K::Memo, {16, 312, 305, 153}, 10, "Character history", "Label2",
              &SheetValues::history, "Character history", int{kHistoryLength});
    history.font = kSmallFont;
    c.push_back(std::move(history));

    c.push_back(Label("Label4", {392, 8, 36, 18}, "Skills", kHeadingFont));
    AddSkillRows(c);
    // The remaining points are read with this caption as their name.
    SheetControl remainingCaption = Label(std::string(kRemainingPointsCaption), {392, 280, 146, 16},
                                          "Skill Points Remaining:", kSmallFont);
    remainingCaption.hiddenFromReaders = true;
    c.push_back(std::move(remainingCaption));
    // Shows the remaining points from construction on.
    c.push_back(Label(std::string(kRemainingPointsLabel), {552, 280, 16, 16}, {}, kSmallFont));

    // What the profile will hold for the height and weight, in the free strip above them.
    c.push_back(Label(std::string(kMeasuresPreviewLabel), {360, 296, 273, 14},
                      MeasuresPreview({}, {}), kPreviewFont));
    c.push_back(Label("Label33", {360, 312, 77, 18}, "Height (ft)", kHeadingFont));
    c.push_back(Field("height", K::Edit, {360, 336, 49, 24}, 21, "Height in feet", "Label33",
                      &SheetValues::height, "Height", kHeightAndWeightLength));
    c.push_back(Label("Label34", {448, 312, 90, 18}, "Weight (lbs)", kHeadingFont));
    c.push_back(Field("weight", K::Edit, {448, 336, 49, 24}, 22, "Weight in pounds", "Label34",
                      &SheetValues::weight, "Weight", kHeightAndWeightLength));

    // "Date of Birth" heads the month, the day and the year.
    c.push_back(Label("Label27", {360, 368, 94, 18}, "Date of Birth", kHeadingFont));
    c.push_back(List("ComboBox2", {360, 392, 65, 24}, 23, "Month of birth", "Label27",
                     &SheetValues::birthMonth, "Month of birth",
                     std::vector<std::string>(kMonthList.begin(), kMonthList.end())));
    c.push_back(List("ComboBox3", {448, 392, 49, 24}, 24, "Day of birth", {},
                     &SheetValues::birthDay, "Day of birth", DayNumbers()));
    SheetControl century = Label("Label29", {512, 393, 16, 16}, "19", kSmallFont);
    century.alignment = TextAlignment::Centre;  // the fixed century in front of the year
    century.hiddenFromReaders = true;           // the year's name tells it
    c.push_back(std::move(century));
    c.push_back(Field("year", K::Edit, {536, 392, 33, 24}, 25, "Year of birth, after 19", {},
                      &SheetValues::birthYear, "Year of birth", int{kBirthYearLength}));

    SheetControl create;
    create.objectName = std::string(kCreateButton);
    create.kind = K::PushButton;
    create.rect = {360, 432, 257, 33};
    create.font = kButtonFont;
    create.text = "Create Character";
    create.tabPlace = 26;
    create.tabStop = true;
    c.push_back(std::move(create));

    // Below the sheet as it was laid out, which grew by its height: the game folder in use, in
    // view all the time on every system.
    SheetControl status;
    status.objectName = std::string(kGameFolderStatusLine);
    status.kind = K::StatusLine;
    status.rect = {0, 481, 633, 20};
    status.font = kSmallFont;
    c.push_back(std::move(status));
    DescribeByHeadings(c);
    return c;
}

}  // namespace

const std::vector<SheetControl>& SheetControls() {
    static const std::vector<SheetControl> controls = BuildSheetControls();
    return controls;
}

const SheetControl* FindSheetControl(std::string_view objectName) {
    for (const SheetControl& control : SheetControls())
        if (control.objectName == objectName) return &control;
    return nullptr;
}

int EffectiveMaxLength(const SheetControl& control) {
    return control.maxLength > 0 ? control.maxLength : kEditDefaultMaxLength;
}

std::vector<std::string> TextsShownWhole(const SheetControl& control) {
    std::vector<std::string> texts;
    if (!control.text.empty()) texts.push_back(control.text);
    if (control.kind == ControlKind::Label && control.text.empty()) texts.push_back("000");
    texts.insert(texts.end(), control.items.begin(), control.items.end());
    const auto length = static_cast<std::size_t>(control.maxLength);
    if (control.kind == ControlKind::Edit && control.maxLength > 0 &&
        control.maxLength <= kShownWholeMaxLength && control.text.size() != length)
        texts.push_back(std::string(length, '0'));
    return texts;
}

std::string SkillBarName(int skill) {
    return std::string(kSkillList[static_cast<std::size_t>(skill)].name);
}

std::string SkillValueLabelName(int skill) {
    return "Label_" + SkillBarName(skill);
}

std::string SkillCaptionLabelName(int skill) {
    return "Label" + std::to_string(7 + skill);
}

std::string PortraitAccessibleName(int picIndex, int count) {
    return "Portrait " + std::to_string(picIndex + 1) + " of " + std::to_string(count);
}

std::string VerticalScrollBarName(std::string_view owner) {
    return std::string(owner) + ", vertical";
}

std::string HorizontalScrollBarName(std::string_view owner) {
    return std::string(owner) + ", horizontal";
}

std::string PortraitChooserValue(int picIndex, int count) {
    return std::to_string(picIndex + 1) + " of " + std::to_string(count);
}

std::string RemainingPointsAccessibleName(std::string_view caption, std::string_view remaining) {
    return std::string(caption) + ' ' + std::string(remaining);
}

std::string SkillPointsAnnouncement(std::string_view remaining, bool stoppedAtLimit) {
    const std::string left =
        std::string(remaining) + (remaining == "1" ? " point left" : " points left");
    return stoppedAtLimit ? "Stopped at the limit: " + left : left;
}

}  // namespace corvantis
