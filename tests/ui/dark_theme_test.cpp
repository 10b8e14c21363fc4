// The three windows under a dark theme: every text keeps the theme's colours and stays readable.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleFactory>

#include "contrast.h"
#include "sheet_window_fixture.h"

namespace corvantis {
namespace {

// Near-white text (0xee) on dark greys: 0x35 for windows and buttons, 0x23 for fields. The shades
// for edges derive from the window grey, from lightest to darkest: Light about 80, Midlight 66,
// the window itself 53, Mid 44, Dark 35.
QPalette DarkPalette() {
    QPalette dark;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x23, 0x23, 0x23);
    for (const auto& [role, colour] : std::initializer_list<std::pair<QPalette::ColorRole, QColor>>{
             {QPalette::Window, window},
             {QPalette::WindowText, QColor(0xee, 0xee, 0xee)},
             {QPalette::Base, base},
             {QPalette::AlternateBase, window},
             {QPalette::Text, QColor(0xee, 0xee, 0xee)},
             {QPalette::Button, window},
             {QPalette::ButtonText, QColor(0xee, 0xee, 0xee)},
             {QPalette::BrightText, Qt::red},
             {QPalette::Light, window.lighter(150)},
             {QPalette::Midlight, window.lighter(125)},
             {QPalette::Mid, window.darker(120)},
             {QPalette::Dark, window.darker(150)},
             {QPalette::Shadow, Qt::black},
             {QPalette::Highlight, QColor(0x2a, 0x82, 0xda)},
             {QPalette::HighlightedText, Qt::black},
             {QPalette::ToolTipBase, base},
             {QPalette::ToolTipText, QColor(0xee, 0xee, 0xee)},
             {QPalette::PlaceholderText, QColor(0x99, 0x99, 0x99)},
         }) {
        // Without a colour group, setColor sets the role for active, inactive and disabled widgets
        // alike, so disabled text is not dimmed by this palette.
        dark.setColor(role, colour);
    }
    return dark;
}

// Sets the dark palette for the whole application while it exists.
class DarkTheme : public testing::SheetWindowTest {
protected:
    void SetUp() override {
        m_light = QApplication::palette();
        // Set before the base class's SetUp, so that whatever it creates starts out under the dark
        // palette, and after the old palette has been kept.
        QApplication::setPalette(DarkPalette());
        testing::SheetWindowTest::SetUp();
    }
    void TearDown() override {
        // The reverse of SetUp: the fixture is taken down first, then the palette goes back, so
        // that later tests in the same process do not inherit the dark one.
        testing::SheetWindowTest::TearDown();
        QApplication::setPalette(m_light);
    }

    // Every text of `window` with at least 4.5:1 against what is behind it, in a grabbed image.
    static void ExpectReadable(QWidget* window) {
        const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int measured = 0;
        // The search covers all levels, which is how combo boxes are measured: they have no branch
        // below, but the text of an editable one sits in an inner QLineEdit.
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            QString text;
            QRect area = widget->rect();
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                text = label->text();
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                text = button->text();
                // MeasureText takes the colour that stands out most as the text, so a frame line
                // inside the area could be mistaken for it and hide unreadable text. Trimming the
                // edges keeps the frame out; the fields below do the same with 3 pixels.
                if (qobject_cast<QPushButton*>(widget)) area = area.adjusted(4, 4, -4, -4);
            } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                text = edit->text();
                area = area.adjusted(3, 3, -3, -3);
            } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
                text = memo->toPlainText();
                area = area.adjusted(3, 3, -3, -3);
            }
            // Widgets of other kinds leave `text` empty and are skipped here. So are hidden ones,
            // including children of a hidden parent, so the window must be shown before this is
            // called.
            if (text.trimmed().isEmpty() || !widget->isVisible()) continue;
            // Moves the area from the widget's coordinates to the window's; the call below then
            // scales it to image pixels. With a pixel ratio of 2, a 100 by 15 label at (10, 20) is
            // read as 200 by 30 at (20, 40).
            const QRect inWindow(widget->mapTo(window, area.topLeft()), area.size());
            const testing::TextColours colours =
                testing::MeasureText(image, QRect(inWindow.topLeft() * image.devicePixelRatio(),
                                                  inWindow.size() * image.devicePixelRatio()));
            // The theme's 0xee on 0x35 gives about 10.6, while black text left on the same grey
            // gives about 1.7 and fails.
            EXPECT_GE(colours.Ratio(), 4.5)
                << window->objectName().toStdString() << " " << widget->objectName().toStdString()
                << ": " << colours.text.name().toStdString() << " on "
                << colours.background.name().toStdString();
            ++measured;
        }
        // Without this, a window whose texts were all skipped would pass unmeasured.
        EXPECT_GT(measured, 0);
    }

    QPalette m_light;
};

TEST_F(DarkTheme, TheSheetIsReadable) {
    // Something in every kind of field, so that its text is measured too.
    for (const char* edit :
         {"fname", "lname", "mid1", "mid2", "hair", "eyes", "height", "weight", "year"})
        Find<QLineEdit>(edit)->setText("Ab");
    // setEditText has an effect on editable combo boxes, whose inner line edit then holds the text
    // to measure.
    for (const char* combo : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"})
        Find<QComboBox>(combo)->setEditText("Ab");
    Find<QPlainTextEdit>("history")->setPlainText("Born in Ohio.");
    ExpectReadable(m_window.get());
}

TEST_F(DarkTheme, TheDialogsAreReadable) {
    for (QDialog* dialog : std::initializer_list<QDialog*>{&m_aboutBox, &m_confirmation}) {
        dialog->show();
        // Waits for the window system to show the dialog before it is grabbed; on a timeout the
        // test ends here, without trying the next dialog.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        // No text of the theme's is overruled.
        for (auto* label : dialog->findChildren<QLabel*>())
            EXPECT_EQ(label->palette().color(QPalette::WindowText),
                      DarkPalette().color(QPalette::WindowText))
                << label->objectName().toStdString();
        ExpectReadable(dialog);
        dialog->hide();
    }
}

}  // namespace
}  // namespace corvantis
