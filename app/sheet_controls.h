#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "control_types.h"
#include "sheet_values.h"

namespace corvantis {

// The character sheet window as data: the window's own settings and every control on it, from
// which each window (Qt on Linux, the Windows API on Windows) creates its controls. Positions and
// sizes are pixels at 96 pixels per inch within the window's client area (layout_scale.h scales
// them for other settings).

enum class TextAlignment { Left, Centre };

// A scroll bar's or an up-down control's values.
struct ControlRange {
    int minimum = 0;
    int maximum = 0;
    int position = 0;
    int smallStep = 1;
    int largeStep = 1;
};

struct SheetControl {
    std::string objectName;
    ControlKind kind = ControlKind::Label;
    // Labels size themselves to their text, growing to the right from their position; their size
    // here is the one laid out with the sheet's font, and a centred label is never narrower.
    ControlRect rect;
    std::optional<ControlFont> font;  // empty: the window's font
    std::string text;                 // caption or starting text
    // Place in the tab order; -1 when not in it. The buttons of a radio group share one place,
    // and Tab reaches the selected one.
    int tabPlace = -1;
    bool tabStop = false;            // reached by Tab (a radio group: the selected one only)
    bool checked = false;            // a radio button selected at start
    int maxLength = 0;               // characters the control holds; 0 when it sets no limit
    std::vector<std::string> items;  // a list's items, in order
    TextAlignment alignment = TextAlignment::Left;
    std::optional<ControlRange> range;
    std::string accessibleName;  // what a screen reader calls it; empty for headings
    // What a screen reader reads after the name: for a field, the heading it stands under.
    std::string accessibleDescription;
    std::string heading;  // the label right before it that heads it; empty when none does
    // Decoration, or a text a screen reader already hears with a control (the "_" between the
    // ID's parts, a skill's value and caption beside its bar): kept out of the reader's way.
    bool hiddenFromReaders = false;
    // The sheet value the control holds for Create Character, and how messages name that field.
    std::string SheetValues::*value = nullptr;
    std::string fieldName;
};

// The window itself.
struct SheetWindowSettings {
    std::string_view objectName;
    std::string_view caption;
    int clientWidth = 0;  // below the menu bar
    int clientHeight = 0;
    // The whole window with its frame (4-pixel sizing border, 19-pixel title bar,
    // menu bar), for placing it before the platform has told the real frame.
    int outerWidth = 0;
    int outerHeight = 0;
    ControlFont font;  // of every control without a font of its own
};

inline constexpr SheetWindowSettings kSheetWindow{
    "Form1", "Corvantis Character Creator", 633, 501, 641, 548, {"Verdana", 13, false}};

// A list drops down this many items at a time.
inline constexpr int kListVisibleItems = 8;
// An edit without a limit of its own still holds no more than this, on both platforms.
inline constexpr int kEditDefaultMaxLength = 32767;

// Every control of the sheet, in creation order (which is also the order in which the sheet is
// read and filled, top to bottom, left column first).
const std::vector<SheetControl>& SheetControls();

// The control of that object name; nullptr when the sheet has none.
const SheetControl* FindSheetControl(std::string_view objectName);

// The most characters a control holds: its own limit, or the platform edit's.
int EffectiveMaxLength(const SheetControl& control);

// The texts a field shows whole in its box, not scrolled: its starting text, each item of its
// list, and, for a field that holds only a few characters (an ID part, a number), a text of that
// many characters, digits unless its starting text already has that length. A longer limit is
// the files' (a last name), and such a field scrolls as any edit does.
inline constexpr int kShownWholeMaxLength = 7;
std::vector<std::string> TextsShownWhole(const SheetControl& control);

// The controls of one skill row, by the skill's index in the skill list.
std::string SkillBarName(int skill);           // "aggr"
std::string SkillValueLabelName(int skill);    // "Label_aggr"
std::string SkillCaptionLabelName(int skill);  // "Label7" ... "Label16"

// The remaining points and their caption.
inline constexpr std::string_view kRemainingPointsLabel = "spr";
inline constexpr std::string_view kRemainingPointsCaption = "Label5";

// The portrait picture and the up-down control that chooses it, with its two arrows.
inline constexpr std::string_view kPortraitImage = "Image1";
inline constexpr std::string_view kPortraitUpDown = "UpDown1";
inline constexpr std::string_view kPreviousPortraitArrow = "previousArrow";
inline constexpr std::string_view kNextPortraitArrow = "nextArrow";
inline constexpr std::string_view kPreviousPortraitName = "Previous portrait";
inline constexpr std::string_view kNextPortraitName = "Next portrait";

// The line along the sheet's bottom edge that names the game folder in use (GameFolderTip).
inline constexpr std::string_view kGameFolderStatusLine = "gameFolderStatus";

// The radio pair for the operative's sex, and the Create Character button.
inline constexpr std::string_view kMaleButton = "RadioButton1";
inline constexpr std::string_view kFemaleButton = "RadioButton2";
inline constexpr std::string_view kCreateButton = "Button1";

// The fields the windows and the flows name.
inline constexpr std::string_view kFirstNameField = "fname";
inline constexpr std::string_view kHeightField = "height";
inline constexpr std::string_view kWeightField = "weight";
inline constexpr std::string_view kHistoryField = "history";

// The control that has the focus when the window is first shown.
inline constexpr std::string_view kFirstFocus = kFirstNameField;
// The field the player is sent to when Create Character refuses the last name. After any
// refusal the window puts the focus on the field to change, with its text selected.
inline constexpr std::string_view kLastNameField = "lname";

// What screen readers call the scroll bars of a control named `owner` (the history, a list),
// which they find even while the bars are hidden: "Character history, vertical" and
// "Character history, horizontal".
std::string VerticalScrollBarName(std::string_view owner);
std::string HorizontalScrollBarName(std::string_view owner);

// "Portrait 3 of 31" for the portrait shown, counted from 1.
std::string PortraitAccessibleName(int picIndex, int count);
// The portrait chooser's value as a screen reader reads it after its name: "3 of 31".
std::string PortraitChooserValue(int picIndex, int count);
// The remaining points read with their caption: "Skill Points Remaining: 340".
std::string RemainingPointsAccessibleName(std::string_view caption, std::string_view remaining);
// What a screen reader says after a skill bar moved: "280 points left", or, when the budget
// pushed the bar back, "Stopped at the limit: 0 points left". Without the stop, also what every
// skill bar carries as its description, read after its name and value.
std::string SkillPointsAnnouncement(std::string_view remaining, bool stoppedAtLimit);

// The name of the group the sex pair forms, for screen readers.
inline constexpr std::string_view kSexGroupName = "Sex";
// Its object name; the group draws nothing.
inline constexpr std::string_view kSexGroupObjectName = "sexGroup";

// The sheet's text fields in the order Create Character reads them; the first one holding a
// character the files cannot store is the one the player is told about.
inline constexpr std::array<std::string_view, 14> kCreateCharacterReadingOrder{
    "fname",     "lname",     "ComboBox1", "history", "mid1", "mid2",   "ComboBox4",
    "ComboBox3", "ComboBox2", "year",      "hair",    "eyes", "height", "weight"};

}  // namespace corvantis
