#pragma once

class QWidget;

namespace corvantis {

// Enter and the keypad's Enter press the focused push button of `window`, as on Windows. Qt does
// this only inside a dialog (auto-default buttons); in a main window a button answers only Space.
// Covers the push buttons that `window` holds when this is called.
void PressFocusedButtonOnEnter(QWidget* window);

}  // namespace corvantis
