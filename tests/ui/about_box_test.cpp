/*
 * Builds the about dialog and checks its window flags, font, panel, labels and button against
 * fixed pixel geometry. Child widgets are found by object name, so renaming one fails its test
 * even if the dialog looks the same. Tests that measure labels show the box first, because the
 * labels get their final size only then.
 */
#include "about_box.h"

#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "pixel_fonts.h"
#include "qt_test_printers.h"

namespace corvantis {
namespace {

TEST(AboutBox, IsAFixedSizeDialogFrameWithOnlyACloseButton) {
    AboutBox box;
    EXPECT_EQ(box.objectName(), "AboutBox");
    EXPECT_EQ(box.windowTitle(), "About");
    EXPECT_EQ(box.size(), QSize(267, 244));
    // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
    EXPECT_EQ(box.minimumSize(), QSize(267, 244));
    EXPECT_EQ(box.maximumSize(), QSize(267, 244));
    const Qt::WindowFlags flags = box.windowFlags();
    // The mask strips the hint bits so that the window type is compared whole; Qt's window types
    // share bits, so testing for a single bit would also match other types.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    // Fails if any one of these hints is set, not only when all are.
    EXPECT_FALSE(flags & (Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
}

TEST(AboutBox, UsesMsSansSerifAtElevenPixels) {
    AboutBox box;
    // "MS Sans Serif", or the stand-in that takes its place where it is not installed.
    EXPECT_EQ(box.font().family(), PixelFont("MS Sans Serif", 11).family());
    // QFontInfo describes the font Qt actually matched, whereas the widget's font holds only what
    // was requested.
    EXPECT_EQ(QFontInfo(box.font()).pixelSize(), 11);
    EXPECT_FALSE(box.font().bold());
}

TEST(AboutBox, PanelHasTheEtchedBevelAndTakesNoFocus) {
    AboutBox box;
    auto* panel = box.findChild<QFrame*>("Panel1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parentWidget(), &box);
    EXPECT_EQ(panel->geometry(), QRect(8, 8, 249, 193));
    // Box with Sunken shadow, a line width of 1 and no mid line draws a two-pixel groove instead
    // of a flat border.
    EXPECT_EQ(panel->frameShape(), QFrame::Box);
    EXPECT_EQ(panel->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(panel->lineWidth(), 1);
    EXPECT_EQ(panel->midLineWidth(), 0);
    EXPECT_EQ(panel->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(panel->autoFillBackground());
}

TEST(AboutBox, LabelsShowTheirTextsInsideThePanel) {
    struct Row {
        const char* name;
        QPoint topLeft;
        const char* text;  // nullptr: a text of our own, checked for being there
    };
    // Positions are relative to the panel, not the dialog, which is why the parent is checked
    // before the geometry.
    const Row rows[] = {
        {"ProductName", {8, 16}, "Corvantis Character Creator"},
        {"Version", {8, 40}, " Version 1.1"},
        {"Copyright", {8, 80}, nullptr},
        {"Comments", {8, 104}, nullptr},
        {"Label1", {8, 160}, "github.com/corvantis/character-creator"},
    };
    AboutBox box;
    box.show();  // the labels take the size of their texts when first shown
    auto* panel = box.findChild<QFrame*>("Panel1");
    ASSERT_NE(panel, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* label = box.findChild<QLabel*>(row.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parentWidget(), panel);
        EXPECT_EQ(label->geometry().topLeft(), row.topLeft);
        if (row.text != nullptr) {
            // The comparison is exact, so the leading space in the version text counts.
            EXPECT_EQ(label->text(), row.text);
        } else {
            EXPECT_FALSE(label->text().isEmpty());
        }
        // Nothing is cut off: the label holds its whole text and lies within the panel's bevel.
        if (!label->wordWrap()) {
            // A wrapping label is left out because its text may rightly be wider than the label
            // and continue on further lines.
            EXPECT_GE(label->width(), label->sizeHint().width());
        }
        // QRect::right() is the last column inside the rectangle, so equality still fits.
        EXPECT_LE(label->geometry().right(), panel->contentsRect().right());
    }
}

TEST(AboutBox, CreditIsOneLineAndThanksWrapWithinTheirWidth) {
    AboutBox box;
    box.show();
    auto* copyright = box.findChild<QLabel*>("Copyright");
    auto* comments = box.findChild<QLabel*>("Comments");
    ASSERT_NE(copyright, nullptr);
    ASSERT_NE(comments, nullptr);
    EXPECT_FALSE(copyright->wordWrap());
    EXPECT_EQ(copyright->text(), "Character Creator developers, MIT licence");
    // The credit stays on one line within the panel.
    EXPECT_LE(copyright->geometry().right(), copyright->parentWidget()->width() - 2);
    EXPECT_TRUE(comments->wordWrap());
    EXPECT_EQ(comments->width(), 225);
    // The height needed depends on the width the text wraps at, so it is asked for the same 225
    // pixels; a smaller height would hide the last lines.
    EXPECT_GE(comments->height(), comments->heightForWidth(225));
    EXPECT_TRUE(comments->text().startsWith("Thanks to"));
    // Its wrapped lines end above Label1, the home page.
    EXPECT_LE(comments->geometry().bottom(), 160);
}

TEST(AboutBox, OkIsTheDefaultButtonBelowThePanel) {
    AboutBox box;
    auto* ok = box.findChild<QPushButton*>("OKButton");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->parentWidget(), &box);
    EXPECT_EQ(ok->text(), "OK");
    // In dialog coordinates the panel ends at 8 + 193 = 201, which leaves 11 pixels above the
    // button.
    EXPECT_EQ(ok->geometry(), QRect(95, 212, 75, 25));
    EXPECT_TRUE(ok->isDefault());
    // The search covers nested children too, so a button added inside the panel would also fail
    // this.
    EXPECT_EQ(box.findChildren<QPushButton*>().size(), 1);
}

}  // namespace
}  // namespace corvantis
