#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

// An anchor for the start-up benchmark: the character sheet's kinds and numbers of widgets, laid
// out at the same places, written the plain way with Qt's defaults (no fonts of its own, no
// keyboard or accessibility work, a blank picture instead of a portrait). What the sheet's window
// does beyond this is its own cost.
namespace {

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
    file->addAction("E&xit", &application, &QApplication::quit);
    window.menuBar()->addMenu("&Help")->addAction("&About...");
    auto* sheet = new QWidget;
    window.setCentralWidget(sheet);

    const struct {
        const char* text;
        QPoint at;
    } labels[] = {
        {"Name (first, last)", {16, 8}},
        {"Nationality", {16, 64}},
        {"Military ID", {16, 160}},
        {"_", {88, 184}},
        {"Portrait", {224, 8}},
        {"Hair", {16, 224}},
        {"Eyes", {112, 224}},
        {"Specialty", {216, 224}},
        {"Character History", {16, 288}},
        {"Skills", {392, 8}},
        {"Skill Points Remaining:", {392, 280}},
        {"340", {552, 280}},
        {"Height (ft)", {360, 312}},
        {"Weight (lbs)", {448, 312}},
        {"Date of Birth", {360, 368}},
        {"19", {512, 393}},
    };
    for (const auto& label : labels) {
        auto* widget = new QLabel(label.text, sheet);
        widget->move(label.at);
    }
    const QRect edits[] = {{16, 32, 73, 24},   {96, 32, 105, 24},  {16, 184, 65, 24},
                           {104, 184, 49, 24}, {16, 248, 65, 24},  {112, 248, 65, 24},
                           {360, 336, 49, 24}, {448, 336, 49, 24}, {536, 392, 33, 24}};
    for (const QRect& geometry : edits) (new QLineEdit(sheet))->setGeometry(geometry);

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
    male->setGeometry(16, 128, 57, 17);
    male->setChecked(true);
    (new QRadioButton("Female", sheet))->setGeometry(104, 128, 81, 17);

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

    (new QPlainTextEdit(sheet))->setGeometry(16, 312, 305, 153);

    const char* const skills[] = {"Aggression", "Leadership",  "Self-Control", "Stamina",
                                  "Sniper",     "Demolitions", "Electronics",  "Assault",
                                  "Grenades",   "Stealth"};
    for (int row = 0; row < 10; ++row) {
        const int top = 32 + row * 24;
        (new QLabel("50", sheet))->move(360, top);
        auto* bar = new QScrollBar(Qt::Horizontal, sheet);
        bar->setRange(10, 100);
        bar->setValue(50);
        bar->setGeometry(392, top, 121, 16);
        (new QLabel(skills[row], sheet))->move(528, top);
    }
    (new QPushButton("Create Character", sheet))->setGeometry(360, 432, 257, 33);

    window.setWindowTitle("Corvantis Character Creator");
    window.resize(633, 481 + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
