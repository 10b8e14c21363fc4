#include <QApplication>
#include <QMainWindow>

// An anchor for the start-up benchmark: the least a Qt Widgets program does to show a main window.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.show();
    return QApplication::exec();
}
