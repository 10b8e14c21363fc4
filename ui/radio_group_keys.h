#pragma once

#include <QList>

class QRadioButton;

namespace corvantis {

// Makes the arrow keys move within `buttons` as in a Windows radio group: Down or Right goes to
// the next button of the group and checks it, Up or Left to the previous one, wrapping at the
// ends. The order is the list's, not where the buttons stand (Qt moves by geometry, so buttons
// side by side would not answer Up and Down).
void InstallRadioGroupKeys(const QList<QRadioButton*>& buttons);

}  // namespace corvantis
