/*
 * Checks the fixed table that SheetControls() returns, which describes the window's controls by
 * name, place, size, tab order, font, limits and spoken texts. Nothing is drawn here: each test
 * reads rows of the table, or the small functions that build names and spoken texts, and compares
 * them with values written out in the test. Rows are reached by object name through the two
 * helpers below, or by walking the whole table where a rule must hold for every control. The table
 * is only read, so the tests share no changing state and can run in any order.
 */
#include "sheet_controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "skill_list.h"

namespace corvantis {
namespace {

// Counts by walking the whole table, because a lookup by name hands back a single control and
// could not show that a second one bears the same name.
int CountOf(std::string_view name) {
    const auto& table = SheetControls();
    return static_cast<int>(std::count_if(
        table.begin(), table.end(), [&](const SheetControl& c) { return c.objectName == name; }));
}

// Throws when the name is unknown, so that a misspelt or removed control ends the test with its
// name in the message instead of a null pointer being followed. The reference returned is to the
// control that FindSheetControl points at, not to a copy.
const SheetControl& Get(std::string_view name) {
    const SheetControl* control = FindSheetControl(name);
    if (control == nullptr) throw std::runtime_error("no control " + std::string(name));
    return *control;
}

TEST(SheetControls, EveryControlOfTheSheetIsThereOnce) {
    std::vector<std::string> names{
        "Label1",       "fname",           "lname",     "Label3",  "ComboBox1", "RadioButton1",
        "RadioButton2", "Label35",         "mid1",      "Label36", "mid2",      "Label28",
        "Image1",       "UpDown1",         "Label32",   "hair",    "Label31",   "eyes",
        "Label30",      "ComboBox4",       "Label2",    "history", "Label4",    "Label5",
        "spr",          "measuresPreview", "Label33",   "height",  "Label34",   "weight",
        "Label27",      "ComboBox2",       "ComboBox3", "Label29", "year",      "Button1",
        "gameFolderStatus"};
    // Each skill brings three controls: its value label, its scroll bar and its caption. With ten
    // skills that is 30 names on top of the 37 listed above, 67 in all.
    for (int skill = 0; skill < kSkillCount; ++skill) {
        names.push_back(SkillValueLabelName(skill));
        names.push_back(SkillBarName(skill));
        names.push_back(SkillCaptionLabelName(skill));
    }
    for (const std::string& name : names) EXPECT_EQ(CountOf(name), 1) << name;
    // Each listed name was found exactly once, so equal sizes mean that the table holds no control
    // missing from the list. A control added to the table has to be added to the list above as
    // well.
    EXPECT_EQ(SheetControls().size(), names.size());
    EXPECT_EQ(FindSheetControl("nothing"), nullptr);
}

TEST(SheetControls, TabPlacesRunFromZeroWithoutGapsOrTwinsButTheRadioGroup) {
    std::map<int, std::string> places;
    for (const SheetControl& control : SheetControls()) {
        // A negative place marks a control that Tab does not reach. The female button is left out
        // because it shares place 3 with the male one, and the emplace below would report it as a
        // twin.
        if (control.tabPlace < 0 || control.objectName == kFemaleButton) continue;
        EXPECT_TRUE(places.emplace(control.tabPlace, control.objectName).second)
            << control.objectName << " shares tab place " << control.tabPlace;
    }
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(places.begin()->first, 0);
    // The map's keys are distinct and sorted, so starting at 0 and ending at size - 1 rules out
    // gaps. Places 0, 1 and 3, for example, would give a size of 3 but a last key of 3 instead of
    // 2.
    EXPECT_EQ(places.rbegin()->first, static_cast<int>(places.size()) - 1);
    EXPECT_EQ(places.at(0), kFirstFocus);
    // The sex pair is one group at one place, whichever button is selected; every control with
    // a place is a stop (of the pair, the selected button at start).
    EXPECT_EQ(Get("RadioButton1").tabPlace, 3);
    EXPECT_EQ(Get("RadioButton2").tabPlace, 3);
    EXPECT_TRUE(Get("RadioButton1").tabStop);
    EXPECT_FALSE(Get("RadioButton2").tabStop);
    for (const auto& [place, name] : places) EXPECT_TRUE(Get(name).tabStop) << name;
    EXPECT_EQ(Get("mid1").tabPlace, 4);
    EXPECT_EQ(Get("UpDown1").tabPlace, 6);
    EXPECT_EQ(Get("Button1").tabPlace, 26);
    // The ten bars take places 11 to 20 in skill order. A control put in before them shifts these
    // numbers and the button's 26 too.
    for (int skill = 0; skill < kSkillCount; ++skill)
        EXPECT_EQ(Get(SkillBarName(skill)).tabPlace, 11 + skill);
}

TEST(SheetControls, EveryControlLiesInsideTheClientArea) {
    for (const SheetControl& control : SheetControls()) {
        const ControlRect& r = control.rect;
        EXPECT_GE(r.left, 0) << control.objectName;
        EXPECT_GE(r.top, 0) << control.objectName;
        EXPECT_GT(r.width, 0) << control.objectName;
        EXPECT_GT(r.height, 0) << control.objectName;
        // Touching the edge is allowed, hence "less or equal": the status line starts at 0 and is
        // 633 wide, which ends exactly at the client width of 633.
        EXPECT_LE(r.left + r.width, kSheetWindow.clientWidth) << control.objectName;
        EXPECT_LE(r.top + r.height, kSheetWindow.clientHeight) << control.objectName;
    }
}

// The game folder in use is named all the time, in a line along the whole bottom edge of the
// sheet, below every other control; it is read, never reached by Tab.
TEST(SheetControls, TheGameFolderStatusLineRunsAlongTheBottomEdge) {
    const SheetControl& status = Get(kGameFolderStatusLine);
    EXPECT_EQ(status.kind, ControlKind::StatusLine);
    EXPECT_EQ(status.rect.left, 0);
    EXPECT_EQ(status.rect.width, kSheetWindow.clientWidth);
    EXPECT_EQ(status.rect.top + status.rect.height, kSheetWindow.clientHeight);
    EXPECT_EQ(status.tabPlace, -1);
    for (const SheetControl& control : SheetControls()) {
        if (control.objectName == kGameFolderStatusLine) continue;
        // Compares the bottom edge of every other control with the top of the line. A control may
        // end exactly where the line begins, but may not overlap it by a pixel.
        EXPECT_LE(control.rect.top + control.rect.height, status.rect.top) << control.objectName;
    }
}

TEST(SheetControls, SkillRowsStand24PixelsApartInSkillOrder) {
    // One width for each skill, in the order of kSkillList. The loop indexes this array up to
    // kSkillCount, so a new skill needs its width here too.
    const int captionWidths[] = {71, 70, 79, 53, 41, 74, 72, 48, 61, 48};
    for (int skill = 0; skill < kSkillCount; ++skill) {
        SCOPED_TRACE(skill);
        // Skill 0 stands at 32 and skill 9 at 32 + 24 * 9 = 248. The bars are 16 pixels high,
        // which leaves 8 pixels between one row and the next.
        const int top = 32 + 24 * skill;
        // The three names are put together by hand here, not with SkillValueLabelName and its
        // fellows, which ties the table to the naming itself: "Label_" and the skill's name, the
        // bare name, and Label7 to Label16 for skills 0 to 9.
        const SheetControl& value = Get("Label_" + std::string(kSkillList[skill].name));
        const SheetControl& bar = Get(kSkillList[skill].name);
        const SheetControl& caption = Get("Label" + std::to_string(7 + skill));
        EXPECT_EQ(value.rect.left, 360);
        EXPECT_EQ(value.rect.top, top);
        EXPECT_EQ(bar.kind, ControlKind::ScrollBar);
        EXPECT_EQ(bar.rect.left, 392);
        EXPECT_EQ(bar.rect.top, top);
        EXPECT_EQ(bar.rect.width, 121);
        EXPECT_EQ(bar.rect.height, 16);
        // The range is optional, and the lines below read through it, so a bar without one must
        // end the test here.
        ASSERT_TRUE(bar.range.has_value());
        EXPECT_EQ(bar.range->minimum, 10);
        EXPECT_EQ(bar.range->maximum, 100);
        EXPECT_EQ(bar.range->position, 50);
        EXPECT_EQ(bar.range->smallStep, 1);
        EXPECT_EQ(bar.range->largeStep, 10);
        EXPECT_EQ(bar.accessibleName, kSkillList[skill].caption);
        // The bar takes its heading from the caption label of its own row, and its spoken name is
        // the same text as that caption shows.
        EXPECT_EQ(bar.heading, caption.objectName);
        EXPECT_EQ(caption.rect.left, 528);
        EXPECT_EQ(caption.rect.top, top);
        EXPECT_EQ(caption.rect.width, captionWidths[skill]);
        EXPECT_EQ(caption.text, kSkillList[skill].caption);
    }
}

TEST(SheetControls, FieldsHoldWhatTheGameAllows) {
    // A maxLength of 0 means that the table sets no limit of its own, and EffectiveMaxLength then
    // answers 32767. The last column is the number of choices, which is 0 for fields that offer
    // none.
    const struct {
        const char* name;
        ControlKind kind;
        int maxLength;
        std::size_t items;
    } fields[] = {
        {"fname", ControlKind::Edit, 0, 0},
        {"lname", ControlKind::Edit, 29, 0},
        {"ComboBox1", ControlKind::ComboBox, 255, 20},
        {"mid1", ControlKind::Edit, 7, 0},
        {"mid2", ControlKind::Edit, 5, 0},
        {"hair", ControlKind::Edit, 0, 0},
        {"eyes", ControlKind::Edit, 0, 0},
        {"ComboBox4", ControlKind::ComboBox, 255, 5},
        {"history", ControlKind::Memo, 500, 0},
        {"height", ControlKind::Edit, 3, 0},
        {"weight", ControlKind::Edit, 3, 0},
        {"ComboBox2", ControlKind::ComboBox, 255, 12},
        {"ComboBox3", ControlKind::ComboBox, 255, 31},
        {"year", ControlKind::Edit, 2, 0},
    };
    // Collects the SheetValues member that each field is tied to. Two fields tied to the same
    // member would overwrite each other's text, so each pointer must be new before it joins the
    // list.
    std::vector<std::string SheetValues::*> values;
    for (const auto& field : fields) {
        const SheetControl& control = Get(field.name);
        EXPECT_EQ(control.kind, field.kind) << field.name;
        EXPECT_EQ(control.maxLength, field.maxLength) << field.name;
        EXPECT_EQ(EffectiveMaxLength(control), field.maxLength > 0 ? field.maxLength : 32767);
        EXPECT_EQ(control.items.size(), field.items) << field.name;
        ASSERT_NE(control.value, nullptr) << field.name;
        EXPECT_EQ(std::find(values.begin(), values.end(), control.value), values.end())
            << field.name;
        values.push_back(control.value);
        EXPECT_FALSE(control.fieldName.empty()) << field.name;
        EXPECT_FALSE(control.accessibleName.empty()) << field.name;
        EXPECT_NE(std::find(kCreateCharacterReadingOrder.begin(),
                            kCreateCharacterReadingOrder.end(), field.name),
                  kCreateCharacterReadingOrder.end())
            << field.name;
    }
    // Adds 1 for each control that has a value member. The total of 14 equals the rows of the
    // table above, so no other control, such as a skill bar or a radio button, is tied to a text
    // in this way.
    int holding = 0;
    for (const SheetControl& control : SheetControls()) holding += control.value != nullptr;
    EXPECT_EQ(holding, 14);
    EXPECT_EQ(Get("ComboBox1").items.front(), "American");
    // Indexes count from zero, so this is the eighteenth of the 20 nationalities. Checking one
    // inside the list as well as its first entry catches a shifted or reordered list.
    EXPECT_EQ(Get("ComboBox1").items[17], "South Korean");
    EXPECT_EQ(Get("ComboBox2").items.back(), "Dec");
    EXPECT_EQ(Get("ComboBox3").items.front(), "1");
    EXPECT_EQ(Get("ComboBox3").items.back(), "31");
    EXPECT_EQ(Get("ComboBox4").items[3], "Recon");
    // The starting texts fill their fields exactly: seven characters for a limit of 7 here, five
    // for a limit of 5 in the next line.
    EXPECT_EQ(Get("mid1").text, "RCT0000");
    EXPECT_EQ(Get("mid2").text, "A0000");
    EXPECT_EQ(Get("mid1").fieldName, "Military ID (first part)");
    EXPECT_EQ(Get("ComboBox3").fieldName, "Day of birth");
}

TEST(SheetControls, HeadingsAreLabelsOfTheSheet) {
    for (const SheetControl& control : SheetControls()) {
        // A heading is optional, but where one is given it must name an existing control, and that
        // control must be a label, since it serves as the visible title of the field.
        if (control.heading.empty()) continue;
        const SheetControl* heading = FindSheetControl(control.heading);
        ASSERT_NE(heading, nullptr) << control.objectName;
        EXPECT_EQ(heading->kind, ControlKind::Label) << control.objectName;
    }
    EXPECT_EQ(Get("fname").heading, "Label1");
    EXPECT_TRUE(Get("lname").heading.empty());
    EXPECT_EQ(Get("ComboBox2").heading, "Label27");
}

// What a screen reader says for each field: its own name, then the heading it stands under
// (which the reader leaves out where the name already says it).
TEST(SheetControls, FieldsAreReadByTheirNamesWithTheirHeadingsAfter) {
    // The description is not simply the heading's text. The last name has no heading of its own in
    // the table, yet it is described as "Name (first, last)", while a skill bar has a heading but
    // an empty description here.
    const struct {
        const char* object;
        const char* name;
        const char* description;
    } fields[] = {
        {"fname", "First name", "Name (first, last)"},
        {"lname", "Last name", "Name (first, last)"},
        {"ComboBox1", "Nationality", "Nationality"},
        {"mid1", "Military ID, first part", "Military ID"},
        {"mid2", "Military ID, second part", "Military ID"},
        {"UpDown1", "Portrait", ""},
        {"hair", "Hair colour", "Hair"},
        {"eyes", "Eye colour", "Eyes"},
        {"ComboBox4", "Specialty", "Specialty"},
        {"history", "Character history", "Character History"},
        {"aggr", "Aggression", ""},  // its description tells the points left
        {"height", "Height in feet", "Height (ft)"},
        {"weight", "Weight in pounds", "Weight (lbs)"},
        {"ComboBox2", "Month of birth", "Date of Birth"},
        {"ComboBox3", "Day of birth", "Date of Birth"},
        {"year", "Year of birth, after 19", "Date of Birth"},
    };
    for (const auto& field : fields) {
        EXPECT_EQ(Get(field.object).accessibleName, field.name) << field.object;
        EXPECT_EQ(Get(field.object).accessibleDescription, field.description) << field.object;
    }
}

TEST(SheetControls, DecorationIsKeptOutOfTheReadersWay) {
    std::vector<std::string> hidden;
    for (const SheetControl& control : SheetControls()) {
        if (!control.hiddenFromReaders) continue;
        // Only labels outside the tab order may be hidden. A hidden control that can take the
        // focus would leave a screen reader user on something that is not spoken.
        EXPECT_EQ(control.kind, ControlKind::Label) << control.objectName;
        EXPECT_EQ(control.tabPlace, -1) << control.objectName;
        hidden.push_back(control.objectName);
    }
    std::vector<std::string> expected{"Label36", "Label29", "Label5"};
    for (int skill = 0; skill < kSkillCount; ++skill) {
        expected.push_back(SkillValueLabelName(skill));
        expected.push_back(SkillCaptionLabelName(skill));
    }
    // Both lists are sorted first, so the table may hold its controls in any order. The list
    // expected has 3 + 2 * 10 = 23 names.
    std::sort(hidden.begin(), hidden.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(hidden, expected);
    // The first argument is an index from zero, while the text counts from one: index 2 is read as
    // "3 of 31".
    EXPECT_EQ(PortraitChooserValue(2, 31), "3 of 31");
}

TEST(SheetControls, FontsAreVerdanaAtTheSheetsHeights) {
    const struct {
        const char* name;
        int pixelHeight;  // 0: the window's font
        bool bold;
    } fonts[] = {
        {"Label1", 15, false},  {"fname", 0, false},       {"RadioButton1", 15, false},
        {"Label36", 13, true},  {"history", 13, false},    {"Label5", 13, false},
        {"Label29", 13, false}, {"Button1", 16, false},    {"aggr", 0, false},
        {"UpDown1", 0, false},  {"Label_stea", 13, false}, {"Label16", 13, false},
    };
    for (const auto& font : fonts) {
        const SheetControl& control = Get(font.name);
        // A control that uses the window's font has no font of its own in the table. The continue
        // keeps the checks below from reading an absent one.
        if (font.pixelHeight == 0) {
            EXPECT_FALSE(control.font.has_value()) << font.name;
            continue;
        }
        ASSERT_TRUE(control.font.has_value()) << font.name;
        EXPECT_EQ(control.font->family, "Verdana");
        EXPECT_EQ(control.font->pixelHeight, font.pixelHeight) << font.name;
        EXPECT_EQ(control.font->bold, font.bold) << font.name;
    }
    EXPECT_EQ(kSheetWindow.font.family, "Verdana");
    EXPECT_EQ(kSheetWindow.font.pixelHeight, 13);
    EXPECT_EQ(Get("Label29").alignment, TextAlignment::Centre);
}

TEST(SheetControls, WindowAndPortraitSettings) {
    EXPECT_EQ(kSheetWindow.objectName, "Form1");
    EXPECT_EQ(kSheetWindow.caption, "Corvantis Character Creator");
    EXPECT_EQ(kSheetWindow.clientWidth, 633);
    EXPECT_EQ(kSheetWindow.clientHeight, 501);  // the sheet's 481 and the status line's 20
    // The outer size exceeds the client area by 641 - 633 = 8 pixels in width and 548 - 501 = 47
    // in height. A change to one pair has to be carried over to the other.
    EXPECT_EQ(kSheetWindow.outerWidth, 641);
    EXPECT_EQ(kSheetWindow.outerHeight, 548);
    const SheetControl& upDown = Get(kPortraitUpDown);
    ASSERT_TRUE(upDown.range.has_value());
    EXPECT_EQ(upDown.range->minimum, -500);
    EXPECT_EQ(upDown.range->maximum, 500);
    EXPECT_EQ(upDown.range->position, 0);
    const SheetControl& image = Get(kPortraitImage);
    EXPECT_EQ(image.rect.width, 97);
    EXPECT_EQ(image.rect.height, 145);
    EXPECT_TRUE(Get(kMaleButton).checked);
    EXPECT_FALSE(Get(kFemaleButton).checked);
}

TEST(SheetControls, SpokenNamesOfThePortraitAndThePoints) {
    EXPECT_EQ(PortraitAccessibleName(0, 31), "Portrait 1 of 31");
    EXPECT_EQ(PortraitAccessibleName(30, 31), "Portrait 31 of 31");
    EXPECT_EQ(RemainingPointsAccessibleName("Skill Points Remaining:", "340"),
              "Skill Points Remaining: 340");
}

TEST(SheetControls, SkillBarsAnnounceThePointsLeft) {
    EXPECT_EQ(SkillPointsAnnouncement("340", false), "340 points left");
    EXPECT_EQ(SkillPointsAnnouncement("1", false), "1 point left");
    // The second argument tells that the bar was held back at the budget, which puts the reason in
    // front of the count. The count arrives as text, and "1" alone takes the singular "point" in
    // the cases here.
    EXPECT_EQ(SkillPointsAnnouncement("0", true), "Stopped at the limit: 0 points left");
    EXPECT_EQ(kSexGroupName, "Sex");
}

}  // namespace
}  // namespace corvantis

namespace corvantis {
namespace {

TEST(SheetControls, TextsShownWholeAreTheStartingTextItemsAndAShortLimitsLength) {
    // Choices give all their items and the ID fields their starting text. Height and year give as
    // many zeros as their limits allow, "000" for 3 and "00" for 2. Names give nothing, as they
    // may be longer than what is visible.
    const struct {
        const char* field;
        std::vector<std::string> texts;
    } cases[] = {
        {"mid1", {"RCT0000"}},
        {"mid2", {"A0000"}},
        {"height", {"000"}},
        {"year", {"00"}},
        {"ComboBox4", {"Assault", "Demolitions", "Electronics", "Recon", "Sniper"}},
        {"lname", {}},  // its limit is the files', and it scrolls
        {"fname", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(TextsShownWhole(Get(c.field)), c.texts);
    }
}

}  // namespace
}  // namespace corvantis
