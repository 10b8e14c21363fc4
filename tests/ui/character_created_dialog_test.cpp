/*
 * Pins down the look and behaviour of CharacterCreatedDialog: frame, icon, fonts, texts,
 * positions, reading order and focus. Every test makes its own dialog, and the controls are mostly
 * found by object name, so renaming one breaks these tests. What the constructor sets is read from
 * a dialog that was never shown. Label sizes, the accessible children and the focus are read only
 * once it is up.
 */
#include "character_created_dialog.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "pixel_fonts.h"
#include "qt_test_printers.h"

#include "embedded_art.h"
#include "modal_test_support.h"

namespace corvantis {
namespace {

TEST(CharacterCreatedDialog, IsAnOrdinaryResizableWindow) {
    CharacterCreatedDialog dialog;
    EXPECT_EQ(dialog.objectName(), "Form2");
    EXPECT_EQ(dialog.windowTitle(), "Character Created!");
    EXPECT_EQ(dialog.size(), QSize(467, 369));
    // A window of fixed size has equal minimum and maximum sizes, so a difference means it can be
    // resized.
    EXPECT_NE(dialog.minimumSize(), dialog.maximumSize());
    const Qt::WindowFlags flags = dialog.windowFlags();
    // The mask keeps the type bits and drops the hints. A QDialog is of type Qt::Dialog by
    // default, so Qt::Window has to be asked for.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
    for (const Qt::WindowType hint :
         {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
          Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint}) {
        EXPECT_TRUE(flags & hint) << "hint " << hint;
    }
    // Its own copy of the program icon.
    EXPECT_TRUE(dialog.testAttribute(Qt::WA_SetWindowIcon));
    const QImage icon = dialog.windowIcon().pixmap(32, 32).toImage();
    ASSERT_FALSE(icon.isNull());
    // Images in different formats compare as unequal even when they look alike, so both are
    // converted to the same one first.
    EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32),
              QImage(IconResourcePath()).convertToFormat(QImage::Format_ARGB32));
}

TEST(CharacterCreatedDialog, UsesVerdanaAtThirteenPixelsInTheThemesTextColour) {
    CharacterCreatedDialog dialog;
    // Verdana, or the stand-in that takes its place where it is not installed.
    EXPECT_EQ(dialog.font().family(), PixelFont("Verdana", 13).family());
    // QFontInfo describes the font really used for drawing, where QFont holds only what was asked
    // for.
    EXPECT_EQ(QFontInfo(dialog.font()).pixelSize(), 13);
    EXPECT_FALSE(dialog.font().bold());
    // Black on the usual light theme, but never forced: a dark theme keeps its light text.
    EXPECT_FALSE(dialog.testAttribute(Qt::WA_SetPalette));
    // The dialog's attribute says nothing about its labels, which could carry palettes of their
    // own, so each is compared with the application's.
    for (auto* label : dialog.findChildren<QLabel*>())
        EXPECT_EQ(label->palette().color(QPalette::WindowText),
                  QApplication::palette().color(QPalette::WindowText))
            << label->objectName().toStdString();
}

TEST(CharacterCreatedDialog, LabelsShowTheGameInstructionsInReadingOrder) {
    struct Row {
        const char* name;
        QPoint topLeft;
        int pixelHeight;
        bool bold;
        bool wordWrap;
        const char* text;
    };
    // Top to bottom, as the player reads them.
    const Row rows[] = {
        {"Label1", {88, 16}, 15, true, true, "Your character has been created!"},
        {"Label5", {16, 48}, 13, true, false, "Important Note:"},
        {"Label4",
         {16, 72},
         13,
         false,
         true,
         "To use this character in your single-player campaign, modify the file RM01.MIS, "
         "located in the DATA/MISSION directory (make a backup of it first).  Scroll down toward "
         "the bottom of the file, and look for the \"Roster Modifiers\" section."},
        {"Label6",
         {16, 144},
         13,
         false,
         true,
         "Change the \"Number Operatives\" to reflect however many new characters you're going "
         "to add, and then simply add their names to the following list (in any order).  This "
         "will make your character show up in a new campaign."},
        {"Label2",
         {16, 216},
         13,
         false,
         true,
         "If you want to use this character in a multiplayer game, ALL machines will need your "
         "character file found in the DATA/ACTOR directory.  The .BIO and .PRF files are not "
         "needed."},
        {"Label3",
         {16, 272},
         13,
         false,
         true,
         "(Unless the others want to use your character in a single-player game.)"},
    };
    CharacterCreatedDialog dialog;
    dialog.show();  // the labels take the size of their texts when first shown
    // Bottom edge of the label above. The rows are sorted by their top, so one running value is
    // enough to find an overlap. bottom() is top + height - 1: Label1 starts at 16 and Label5 at
    // 48, so Label1 may be at most 32 pixels high, ending at 47.
    int previousBottom = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* label = dialog.findChild<QLabel*>(row.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parentWidget(), &dialog);
        EXPECT_EQ(label->text(), row.text);
        EXPECT_EQ(label->geometry().topLeft(), row.topLeft);
        EXPECT_EQ(label->wordWrap(), row.wordWrap);
        EXPECT_EQ(QFontInfo(label->font()).pixelSize(), row.pixelHeight);
        EXPECT_EQ(label->font().bold(), row.bold);
        EXPECT_EQ(label->font().family(), PixelFont("Verdana", 13).family());
        // The whole text shows, and no label runs into the next one or past the window's edge.
        if (row.wordWrap) {
            // Wrapped text grows downwards, so the height must suffice for the width the label
            // has; unwrapped text, below, needs the width instead.
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        } else {
            EXPECT_GE(label->width(), label->sizeHint().width());
        }
        // 467 is the window's width and 16 the left margin, repeated here on the right. right() is
        // left + width - 1, so a label starting at 16 may be at most 436 pixels wide, ending at
        // 451.
        EXPECT_LE(label->geometry().right(), 467 - 16);
        EXPECT_GT(label->geometry().top(), previousBottom);
        previousBottom = label->geometry().bottom();
    }
    // 328 is the top of the OK button, so the last text must end above it.
    EXPECT_LT(previousBottom, 328);
}

// A screen reader takes the dialog's children in order: the texts come top to bottom, then OK.
TEST(CharacterCreatedDialog, ScreenReadersReadTheTextsTopToBottom) {
    CharacterCreatedDialog dialog;
    dialog.show();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&dialog);
    ASSERT_NE(window, nullptr);
    QStringList read;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        // An accessible child may be null or have no QObject behind it; such entries have no name
        // to compare and are skipped.
        if (child && child->object()) read << child->object()->objectName();
    }
    // The numbers in the names do not follow the reading order, so sorting the controls by name
    // would break it.
    EXPECT_EQ(read, (QStringList{"Label1", "Label5", "Label4", "Label6", "Label2", "Label3",
                                 "Button1"}));
}

TEST(CharacterCreatedDialog, OkButtonIsNotTheDefaultButHasTheFocus) {
    CharacterCreatedDialog dialog;
    auto* ok = dialog.findChild<QPushButton*>("Button1");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(ok->geometry(), QRect(192, 328, 75, 25));
    // Read before the dialog is shown, because an auto-default button can become the default when
    // it receives the focus.
    EXPECT_FALSE(ok->isDefault());
    EXPECT_EQ(dialog.findChildren<QPushButton*>().size(), 1);

    QWidget* focused = nullptr;
    testing::WhenShown driver(dialog, [&] {
        // Noted while the dialog is up, since the focus is lost when it closes.
        focused = QApplication::focusWidget();
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    // 1 is QDialog::Accepted, so the click on OK accepts the dialog.
    EXPECT_EQ(dialog.exec(), 1);
    EXPECT_EQ(focused, ok);
}

TEST(CharacterCreatedDialog, KeepsItsControlsInPlaceWithoutScrollBarsWhenResized) {
    CharacterCreatedDialog dialog;
    EXPECT_TRUE(dialog.findChildren<QAbstractScrollArea*>().isEmpty());
    auto* ok = dialog.findChild<QPushButton*>("Button1");
    auto* heading = dialog.findChild<QLabel*>("Label1");
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(heading, nullptr);
    // At 200 x 120 the OK button, whose top is at 328, lies wholly outside the window and still
    // must not move; at 900 x 700 nothing may spread into the extra room.
    for (const QSize size : {QSize(200, 120), QSize(900, 700)}) {
        dialog.resize(size);
        // Shows that no minimum size held the window back; otherwise the small case would test
        // nothing.
        EXPECT_EQ(dialog.size(), size);
        EXPECT_EQ(ok->geometry(), QRect(192, 328, 75, 25));
        EXPECT_EQ(heading->geometry().topLeft(), QPoint(88, 16));
    }
}

}  // namespace
}  // namespace corvantis
