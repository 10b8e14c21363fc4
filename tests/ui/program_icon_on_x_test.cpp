/*
 * Reads the _NET_WM_ICON property back from the X server and compares its pictures with the image
 * files, to prove that windows really carry the program's icon. IconProperty fetches the raw
 * 32-bit values, Pictures splits them into images, and ExpectTheProgramIcon waits for the property
 * and checks each size. The tests cover the sheet, a dialog, a message box, a window with an icon
 * of its own and a menu. They need Qt's xcb platform, which the suite checks first.
 */
#include "program_icon_on_x.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "about_box.h"
#include "application_identity.h"
#include "character_sheet_window.h"
#include "embedded_art.h"
#include "qt_test_printers.h"

namespace corvantis {
namespace {

xcb_connection_t* Connection() {
    // The connection is Qt's own and must not be closed here. On another platform
    // nativeInterface() returns null, hence the platform check in SetUpTestSuite.
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The window's whole _NET_WM_ICON as the X server holds it; empty where it has none.
std::vector<uint32_t> IconProperty(QWidget& window) {
    xcb_connection_t* connection = Connection();
    const char name[] = "_NET_WM_ICON";
    // xcb replies are allocated with malloc and belong to the caller, so free is the deleter. The
    // length passed leaves out the name's closing zero.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name),
                              nullptr),
        &std::free);
    if (!atom) return {};
    // The length asked for counts 32-bit units, so 1 << 24 allows 64 MiB and the whole property
    // comes in one reply.
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window.winId(), atom->atom,
                                                XCB_ATOM_CARDINAL, 0, 1u << 24),
                               nullptr),
        &std::free);
    // The server reports format 0 for a property that does not exist, so a window without an icon
    // ends here.
    if (!reply || reply->format != 32) return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // xcb gives the length in bytes; dividing by 4 turns it into a count of values.
    return std::vector<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

// The pictures the property holds, in its order.
std::vector<QImage> Pictures(const std::vector<uint32_t>& property) {
    std::vector<QImage> pictures;
    // Each picture is its width, its height and then one value per pixel, so a 16 x 16 one takes 2
    // + 256 = 258 values.
    for (std::size_t at = 0; at + 2 <= property.size();) {
        const int width = static_cast<int>(property[at]);
        const int height = static_cast<int>(property[at + 1]);
        // Stops at a picture whose pixels would run past the end. Widening to size_t first keeps
        // the product from overflowing int.
        if (at + 2 + std::size_t(width) * height > property.size()) break;
        // This QImage constructor only refers to the buffer; copy() gives the picture its own
        // pixels, so it can outlive the property.
        pictures.push_back(QImage(reinterpret_cast<const uchar*>(property.data() + at + 2), width,
                                  height, width * 4, QImage::Format_ARGB32)
                               .copy());
        at += 2 + std::size_t(width) * height;
    }
    return pictures;
}

// The committed picture of each size: the icon theme's, and at 32 x 32 the 16-colour one.
QImage CommittedPicture(int size) {
    // arg() replaces both %1 marks, so a size of 64 would give 64x64.png.
    const QString file = size == 32
                             ? QStringLiteral(CC_ICON_FOLDER "/corvantis.png")
                             : QStringLiteral(CC_ICON_FOLDER "/hicolor/%1x%1.png").arg(size);
    return QImage(file).convertToFormat(QImage::Format_ARGB32);
}

void ExpectTheProgramIcon(QWidget& window) {
    // The property may arrive some time after the window is exposed, so this polls for it.
    QTRY_VERIFY(!IconProperty(window).empty());
    const std::vector<QImage> pictures = Pictures(IconProperty(window));
    // Fatal because the loop uses one index for both lists; the pictures must also come in the
    // order of kDesktopIconSizes.
    ASSERT_EQ(pictures.size(), std::size(kDesktopIconSizes)) << window.objectName().toStdString();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(kDesktopIconSizes[i]);
        EXPECT_EQ(pictures[i], CommittedPicture(kDesktopIconSizes[i]));
    }
}

class ProgramIconOnX : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        SetApplicationIdentity();
    }
};

TEST_F(ProgramIconOnX, TheSheetShowsEverySizeOfTheIconSetPixelForPixel) {
    CharacterSheetWindow sheet;
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    ExpectTheProgramIcon(sheet);
    // Shown again after being hidden, it still has it.
    sheet.hide();
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    ExpectTheProgramIcon(sheet);
}

TEST_F(ProgramIconOnX, DialogsAndMessageBoxesShowItToo) {
    AboutBox about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    ExpectTheProgramIcon(about);

    QMessageBox box(QMessageBox::Warning, "CV Character Creator", "A warning", QMessageBox::Ok);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    ExpectTheProgramIcon(box);
}

TEST_F(ProgramIconOnX, AWindowWithAnIconOfItsOwnKeepsItAndMenusGetNone) {
    QWidget own;
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    own.setWindowIcon(QIcon(QPixmap::fromImage(red)));
    own.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&own));
    QTRY_VERIFY(!IconProperty(own).empty());
    const std::vector<QImage> pictures = Pictures(IconProperty(own));
    // Exactly one picture: the program's own sizes must not be added to the window's icon.
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0], red);

    QMenu menu;
    menu.addAction("Item");
    // popup() returns at once, whereas exec() would block the test until the menu closed.
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    // Given any icon, it would have it by the time the program has handled what is queued.
    QCoreApplication::processEvents();
    EXPECT_TRUE(IconProperty(menu).empty());
}

}  // namespace
}  // namespace corvantis
