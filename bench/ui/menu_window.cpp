#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

// An anchor for the start-up benchmark: a main window with a two-menu bar and one line of text,
// the least a program with a menu shows.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu("&File");
    file->addAction("E&xit", &application, &QApplication::quit);
    window.menuBar()->addMenu("&Help")->addAction("&About...");
    window.setCentralWidget(new QLabel("A line of text"));
    window.resize(633, 500);
    window.show();
    return QApplication::exec();
}
