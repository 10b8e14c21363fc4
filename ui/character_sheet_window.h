#pragma once

#include <QMainWindow>

class QDialog;

namespace corvantis {

// The character sheet: the program's main window.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // The About box (Help > About...) and the "Character Created!" dialog are created after the
    // sheet at start-up and handed over here.
    void SetDialogs(QDialog* aboutBox, QDialog* confirmation);

    void Exit1Click();
    void About1Click();

private:
    QDialog* m_aboutBox = nullptr;
    QDialog* m_confirmation = nullptr;
};

}  // namespace corvantis
