#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>

#include <string_view>

// An anchor for the start-up benchmark: the character sheet's kinds and numbers of widgets, laid
// out at the same places, written the plain way with Qt's defaults (no keyboard or accessibility
// work, a blank picture instead of a portrait). Built twice: with Qt's default font, and with
// BENCH_SHEET_FONTS the sheet's fonts (Verdana at the sheet's pixel heights and weights, set the
// plain way). What the sheet's window does beyond this is its own cost.
namespace {

// The sheet's font on `widget`, in the build that has them.
void SheetFont([[maybe_unused]] QWidget* widget, [[maybe_unused]] int pixelHeight,
               [[maybe_unused]] bool bold = false) {
#ifdef BENCH_SHEET_FONTS
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    widget->setFont(font);
#endif
}

QComboBox* Combo(QWidget* parent, const QRect& geometry, const QStringList& items) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    combo->setGeometry(geometry);
    return combo;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu("&File");
    file->addAction("&Open Operative...");
    file->addAction("&Game Folder...");
    file->addSeparator();
    file->addAction("E&xit", &application, &QApplication::quit);
    window.menuBar()->addMenu("&Help")->addAction("&About...");
    auto* sheet = new QWidget;
    window.setCentralWidget(sheet);
    SheetFont(sheet, 13);

    const struct {
        const char* text;
        QPoint at;
        int pixelHeight;
    } labels[] = {
        {"Name (first, last)", {16, 8}, 15},
        {"Nationality", {16, 64}, 15},
        {"Military ID", {16, 160}, 15},
        {"_", {88, 184}, 13},
        {"Portrait", {224, 8}, 15},
        {"Hair", {16, 224}, 15},
        {"Eyes", {112, 224}, 15},
        {"Specialty", {216, 224}, 15},
        {"Character History", {16, 288}, 15},
        {"Skills", {392, 8}, 15},
        {"Skill Points Remaining:", {392, 280}, 13},
        {"340", {552, 280}, 13},
        {"0 cm, 0 kg", {360, 296}, 11},  // what the profile will hold for height and weight
        {"Height (ft)", {360, 312}, 15},
        {"Weight (lbs)", {448, 312}, 15},
        {"Date of Birth", {360, 368}, 15},
        {"19", {512, 393}, 13},
    };
    for (const auto& label : labels) {
        auto* widget = new QLabel(label.text, sheet);
        SheetFont(widget, label.pixelHeight, label.text == std::string_view("_"));
        widget->move(label.at);
    }
    const struct {
        QRect geometry;
        const char* text;
    } edits[] = {
        {{16, 32, 73, 24}, ""},        {{96, 32, 105, 24}, ""},  {{16, 184, 65, 24}, "RCT0000"},
        {{104, 184, 49, 24}, "A0000"}, {{16, 248, 65, 24}, ""},  {{112, 248, 65, 24}, ""},
        {{360, 336, 49, 24}, ""},      {{448, 336, 49, 24}, ""}, {{536, 392, 33, 24}, ""}};
    for (const auto& edit : edits) (new QLineEdit(edit.text, sheet))->setGeometry(edit.geometry);

    QStringList days;
    for (int day = 1; day <= 31; ++day) days << QString::number(day);
    Combo(sheet, {16, 88, 153, 24},
          {"American", "Australian", "Austrian", "Brazilian",    "British", "Canadian", "Colombian",
           "Egyptian", "French",     "German",   "Greek",        "Israeli", "Italian",  "Norwegian",
           "Other",    "Polish",     "Russian",  "South Korean", "Spanish", "Swedish"});
    Combo(sheet, {216, 248, 105, 24}, {"Assault", "Demolitions", "Electronics", "Recon", "Sniper"});
    Combo(sheet, {360, 392, 65, 24},
          {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"});
    Combo(sheet, {448, 392, 49, 24}, days);

    auto* male = new QRadioButton("Male", sheet);
    SheetFont(male, 15);
    male->setGeometry(16, 128, 57, 17);
    male->setChecked(true);
    auto* female = new QRadioButton("Female", sheet);
    SheetFont(female, 15);
    female->setGeometry(104, 128, 81, 17);

    auto* picture = new QLabel(sheet);
    picture->setGeometry(224, 32, 97, 145);
    QPixmap blank(97, 145);
    blank.fill(Qt::gray);
    picture->setPixmap(blank);
    auto* previous = new QToolButton(sheet);
    previous->setArrowType(Qt::LeftArrow);
    previous->setGeometry(224, 184, 48, 25);
    auto* next = new QToolButton(sheet);
    next->setArrowType(Qt::RightArrow);
    next->setGeometry(272, 184, 49, 25);

    auto* history = new QPlainTextEdit(sheet);
    SheetFont(history, 13);
    history->setGeometry(16, 312, 305, 153);

    const char* const skills[] = {"Aggression", "Leadership",  "Self-Control", "Stamina",
                                  "Sniper",     "Demolitions", "Electronics",  "Assault",
                                  "Grenades",   "Stealth"};
    for (int row = 0; row < 10; ++row) {
        const int top = 32 + row * 24;
        auto* value = new QLabel("50", sheet);
        SheetFont(value, 13);
        value->move(360, top);
        auto* bar = new QScrollBar(Qt::Horizontal, sheet);
        bar->setRange(10, 100);
        bar->setValue(50);
        bar->setGeometry(392, top, 121, 16);
        auto* caption = new QLabel(skills[row], sheet);
        SheetFont(caption, 13);
        caption->move(528, top);
    }
    auto* create = new QPushButton("Create Character", sheet);
    SheetFont(create, 16);
    create->setGeometry(360, 432, 257, 33);

    // The sheet's status line, naming the game folder (the benchmark's, under its working folder).
    auto* status = new QLabel("The game folder: " + QDir::currentPath() + "/game", sheet);
    status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SheetFont(status, 13);
    status->setGeometry(0, 481, 633, 20);

    window.setWindowTitle("Corvantis Character Creator");
    window.resize(633, 501 + window.menuBar()->sizeHint().height());
    // Centred on the screen as the sheet opens, so that both open under the same spot: a window
    // that opens under the pointer is entered, which Qt answers with questions to the X server.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window.move(screen.left() + (screen.width() - 641) / 2,
                screen.top() + (screen.height() - 548) / 2);
    window.show();
    return QApplication::exec();
}
