/*
 * Tests the choice of window fonts: PixelFont has to ask for an installed family by name at an
 * exact pixel height, and InstalledStandIn picks that family from a list. AskedFamily works out
 * the name to expect on the machine at hand, so the checks hold with or without the Windows fonts.
 * The last test draws three windows twice, once with these fonts and once with the same fonts
 * found through Qt's substitution, and compares the pictures pixel by pixel.
 */
#include "pixel_fonts.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "about_box.h"
#include "character_created_dialog.h"
#include "character_sheet_window.h"
#include "history_memo.h"
#include "qt_test_printers.h"

namespace corvantis {
namespace {

// The family a window font ends up asked by: itself where installed, the stand-in otherwise.
QString AskedFamily(const QString& family) {
    const QString standIn = InstalledStandIn(family, QFontDatabase::families());
    return standIn.isEmpty() ? family : standIn;
}

TEST(PixelFont, KeepsTheExactPixelHeightInTheInstalledFamily) {
    struct Row {
        const char* family;
        int pixelHeight;
        bool bold;
    };
    for (const Row& row : {Row{"MS Sans Serif", 11, false}, Row{"Verdana", 13, false},
                           Row{"Verdana", 13, true}, Row{"Verdana", 15, true}}) {
        SCOPED_TRACE(::testing::Message() << row.family << ' ' << row.pixelHeight);
        const QFont font = PixelFont(row.family, row.pixelHeight, row.bold);
        // The real font where it is installed, else a stand-in by name, which the font
        // database finds without a fallback search.
        EXPECT_EQ(font.family(), AskedFamily(row.family));
        EXPECT_EQ(font.pixelSize(), row.pixelHeight);
        EXPECT_EQ(font.bold(), row.bold);
        // QFontInfo describes the font Qt really matched, while QFont only repeats the request;
        // checking both catches a silent change of size or family.
        const QFontInfo info(font);
        EXPECT_EQ(info.pixelSize(), row.pixelHeight);
        EXPECT_TRUE(info.family().compare(font.family(), Qt::CaseInsensitive) == 0 ||
                    font.family() == row.family)
            << info.family().toStdString();
    }
}

TEST(PixelFont, BothWindowsFontsFallBackToTheSameSansSerif) {
    // With either font installed the two names need not resolve to the same family, so there is
    // nothing to compare.
    if (AskedFamily("MS Sans Serif") == "MS Sans Serif" || AskedFamily("Verdana") == "Verdana") {
        GTEST_SKIP() << "the Windows fonts are installed here";
    }
    const QFontInfo msSansSerif(PixelFont("MS Sans Serif", 11));
    const QFontInfo verdana(PixelFont("Verdana", 11));
    EXPECT_EQ(msSansSerif.family(), verdana.family());
}

TEST(InstalledStandIn, IsTheFamilyItselfOrTheFirstInstalledStandIn) {
    const struct {
        const char* family;
        QStringList installed;
        const char* expected;
    } cases[] = {
        {"Verdana", {"DejaVu Sans", "Verdana"}, "Verdana"},
        {"Verdana", {"verdana [Microsoft]"}, "Verdana"},
        {"Verdana", {"Liberation Sans", "DejaVu Sans"}, "DejaVu Sans"},
        {"MS Sans Serif", {"Arial", "Liberation Sans"}, "Liberation Sans"},
        {"Verdana", {"Arial [Monotype]"}, "Arial"},
        {"Verdana", {"DejaVu Sans Mono", "Verdana Pro"}, ""},
        {"Verdana", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.family << " among " << c.installed.join(", ").toStdString());
        EXPECT_EQ(InstalledStandIn(c.family, c.installed), QString::fromLatin1(c.expected));
    }
}

// Puts back on every widget that has a font of its own the font as it used to be asked for: by
// the window font's name, with the stand-ins as Qt's substitutes, which Qt resolves by searching
// for fallbacks.
void UseFontsBySubstitution(QWidget* window, const QString& family) {
    // Substitutions apply to the whole process, not just to this window.
    QFont::insertSubstitutions(family, {"DejaVu Sans", "Liberation Sans", "Arial", "sans-serif"});
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        // Widgets without this attribute inherit their font, so they follow the parent's change
        // and need none of their own.
        if (!widget->testAttribute(Qt::WA_SetFont)) continue;
        const QFont current = widget->font();
        QFont old(family);
        // Size and weight are carried over, which leaves the way the family is found as the only
        // difference.
        old.setPixelSize(current.pixelSize());
        old.setBold(current.bold());
        old.setStyleHint(QFont::SansSerif);
        widget->setFont(old);
    }
}

QImage Grab(QWidget* window) {
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    return window->grab().toImage();
}

TEST(PixelFont, WindowsLookTheSameAsWithTheFontsFoundBySubstitution) {
    CharacterSheetWindow sheet;
    // Fills the fields so that there are letters to compare; empty ones would look alike in any
    // font.
    for (QLineEdit* edit : sheet.findChildren<QLineEdit*>()) edit->setText("Smith 1967");
    for (QComboBox* combo : sheet.findChildren<QComboBox*>()) combo->setEditText("Mar");
    sheet.findChild<HistoryMemo*>()->setPlainText("Born in Ohio.\nJoined in 1990, a Ranger.");
    AboutBox about;
    CharacterCreatedDialog created;
    const struct {
        QWidget* window;
        QString family;
    } windows[] = {{&sheet, "Verdana"}, {&about, "MS Sans Serif"}, {&created, "Verdana"}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window->objectName().toStdString());
        // Has to be taken before the next line, which replaces the fonts in the same window.
        const QImage byName = Grab(w.window);
        UseFontsBySubstitution(w.window, w.family);
        const QImage bySubstitution = Grab(w.window);
        ASSERT_EQ(byName.size(), bySubstitution.size());
        EXPECT_TRUE(byName == bySubstitution);
        w.window->hide();
    }
}

}  // namespace
}  // namespace corvantis
