#include "character_sheet_window.h"

#include <QApplication>
#include <QDialog>
#include <QMenuBar>

// Placeholder until the character sheet lands: the caption, size and menu only.
namespace corvantis {

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Form1");
    setWindowTitle("Corvantis Character Creator");
    resize(641, 528);
    auto* file = menuBar()->addMenu("&File");
    file->setObjectName("File1");
    auto* exit = file->addAction("E&xit");
    exit->setObjectName("Exit1");
    connect(exit, &QAction::triggered, this, &TForm1::Exit1Click);
    auto* help = menuBar()->addMenu("&Help");
    help->setObjectName("Help1");
    auto* about = help->addAction("&About...");
    about->setObjectName("About1");
    connect(about, &QAction::triggered, this, &TForm1::About1Click);
}

void TForm1::SetDialogs(QDialog* aboutBox, QDialog* confirmation) {
    m_aboutBox = aboutBox;
    m_confirmation = confirmation;
}

void TForm1::Exit1Click() { QCoreApplication::exit(0); }

void TForm1::About1Click() {
    if (m_aboutBox) m_aboutBox->exec();
}

}  // namespace corvantis
