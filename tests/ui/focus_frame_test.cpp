#include "focus_frame.h"

#include <QComboBox>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include "contrast.h"
#include "sheet_window_fixture.h"

namespace corvantis {
namespace {

using FocusFrame = testing::SheetWindowTest;

QImage Grab(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The controls whose style shows no focus of its own: the ten skill bars, the memo and the
// portrait up-down.
TEST_F(FocusFrame, FocusedBarsAndMemoShowAFrameInTheHighlightColour) {
    const char* const controls[] = {"aggr", "lead", "self", "stam", "snip",   "demo",
                                    "elec", "assa", "gren", "stea", "history", "UpDown1"};
    Find<QWidget>("fname")->setFocus(Qt::TabFocusReason);
    for (const char* name : controls) {
        SCOPED_TRACE(name);
        auto* control = Find<QWidget>(name);
        const QImage unfocused = Grab(control);
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus());
        const QImage focused = Grab(control);
        EXPECT_NE(focused, unfocused);
        const QColor highlight = control->palette().color(QPalette::Highlight);
        // The frame runs all round the edge.
        for (const QPoint at : {QPoint(0, 0), QPoint(control->width() - 1, control->height() - 1),
                                QPoint(control->width() / 2, 1), QPoint(1, control->height() / 2)})
            EXPECT_EQ(QColor(focused.pixel(at)), highlight) << at.x() << "," << at.y();
        // And goes again when the focus moves on.
        Find<QWidget>("fname")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(Grab(control), unfocused);
    }
}

TEST_F(FocusFrame, EveryTabStopLooksDifferentWhenFocused) {
    // Walked as a player walks the sheet: Tab from the first name round to it again.
    QWidget* first = Find<QWidget>("fname");
    first->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int stop = 0; stop < 40; ++stop) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        // An editable list takes the focus in its text field; the list is what is seen.
        QWidget* shown =
            qobject_cast<QComboBox*>(focused->parentWidget()) ? focused->parentWidget() : focused;
        visited << shown->objectName();
        const QImage withFocus = Grab(shown);
        m_window->menuBar()->setFocus(Qt::OtherFocusReason);  // somewhere that draws nothing
        const QImage withoutFocus = Grab(shown);
        EXPECT_NE(withFocus, withoutFocus) << shown->objectName().toStdString();
        focused->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focused, Qt::Key_Tab);
        if (QApplication::focusWidget() == first) break;
    }
    // mid1 and the portrait up-down among them.
    EXPECT_EQ(visited.size(), 27) << visited.join(' ').toStdString();
}

TEST_F(FocusFrame, TheBarsThumbStandsOutFromItsGroove) {
    auto* bar = Find<QScrollBar>("aggr");
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                     QStyle::SC_ScrollBarSlider, bar);
    const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                      QStyle::SC_ScrollBarAddPage, bar);
    ASSERT_TRUE(thumb.isValid());
    ASSERT_TRUE(groove.isValid());
    const QImage image = Grab(bar);
    const QColor grooveColour = image.pixel(groove.center());
    const QColor thumbEdge = image.pixel(thumb.left(), thumb.center().y());
    const QColor thumbFill = image.pixel(thumb.center());
    // Non-text parts of a control need 3:1 to be seen; the thumb's outline has it.
    EXPECT_GE(testing::ContrastRatio(thumbEdge, grooveColour), 3.0)
        << thumbEdge.name().toStdString() << " on " << grooveColour.name().toStdString();
    EXPECT_GE(testing::ContrastRatio(thumbFill, grooveColour), 1.5)
        << thumbFill.name().toStdString() << " on " << grooveColour.name().toStdString();
}

}  // namespace
}  // namespace corvantis
