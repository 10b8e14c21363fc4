#include "confirmation_dialog.h"

#include <QAbstractScrollArea>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "qt_test_printers.h"

#include "embedded_art.h"
#include "modal_test_support.h"

namespace corvantis {
namespace {

TEST(ConfirmationDialog, IsAnOrdinaryResizableWindow) {
    TForm2 form2;
    EXPECT_EQ(form2.objectName(), "Form2");
    EXPECT_EQ(form2.windowTitle(), "Character Created!");
    EXPECT_EQ(form2.size(), QSize(467, 369));
    EXPECT_NE(form2.minimumSize(), form2.maximumSize());
    const Qt::WindowFlags flags = form2.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
    for (const Qt::WindowType hint :
         {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
          Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint}) {
        EXPECT_TRUE(flags & hint) << "hint " << hint;
    }
    // Its own copy of the program icon.
    EXPECT_TRUE(form2.testAttribute(Qt::WA_SetWindowIcon));
    const QImage icon = form2.windowIcon().pixmap(32, 32).toImage();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32),
              QImage(IconResourcePath()).convertToFormat(QImage::Format_ARGB32));
}

TEST(ConfirmationDialog, UsesVerdanaAtThirteenPixelsInBlack) {
    TForm2 form2;
    EXPECT_EQ(form2.font().family(), "Verdana");
    EXPECT_EQ(QFontInfo(form2.font()).pixelSize(), 13);
    EXPECT_FALSE(form2.font().bold());
    EXPECT_EQ(form2.palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST(ConfirmationDialog, LabelsShowTheGameInstructionsInReadingOrder) {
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
    TForm2 form2;
    form2.show();  // the labels take the size of their texts when first shown
    int previousBottom = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* label = form2.findChild<QLabel*>(row.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parentWidget(), &form2);
        EXPECT_EQ(label->text(), row.text);
        EXPECT_EQ(label->geometry().topLeft(), row.topLeft);
        EXPECT_EQ(label->wordWrap(), row.wordWrap);
        EXPECT_EQ(QFontInfo(label->font()).pixelSize(), row.pixelHeight);
        EXPECT_EQ(label->font().bold(), row.bold);
        EXPECT_EQ(label->font().family(), "Verdana");
        // The whole text shows, and no label runs into the next one or past the window's edge.
        if (row.wordWrap) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        } else {
            EXPECT_GE(label->width(), label->sizeHint().width());
        }
        EXPECT_LE(label->geometry().right(), 467 - 16);
        EXPECT_GT(label->geometry().top(), previousBottom);
        previousBottom = label->geometry().bottom();
    }
    EXPECT_LT(previousBottom, 328);
}

TEST(ConfirmationDialog, OkButtonIsNotTheDefaultButHasTheFocus) {
    TForm2 form2;
    auto* ok = form2.findChild<QPushButton*>("Button1");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(ok->geometry(), QRect(192, 328, 75, 25));
    EXPECT_FALSE(ok->isDefault());
    EXPECT_EQ(form2.findChildren<QPushButton*>().size(), 1);

    QWidget* focused = nullptr;
    testing::WhenShown driver(form2, [&] {
        focused = QApplication::focusWidget();
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    EXPECT_EQ(form2.exec(), 1);
    EXPECT_EQ(focused, ok);
}

TEST(ConfirmationDialog, KeepsItsControlsInPlaceWithoutScrollBarsWhenResized) {
    TForm2 form2;
    EXPECT_TRUE(form2.findChildren<QAbstractScrollArea*>().isEmpty());
    auto* ok = form2.findChild<QPushButton*>("Button1");
    auto* heading = form2.findChild<QLabel*>("Label1");
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(heading, nullptr);
    for (const QSize size : {QSize(200, 120), QSize(900, 700)}) {
        form2.resize(size);
        EXPECT_EQ(form2.size(), size);
        EXPECT_EQ(ok->geometry(), QRect(192, 328, 75, 25));
        EXPECT_EQ(heading->geometry().topLeft(), QPoint(88, 16));
    }
}

}  // namespace
}  // namespace corvantis
