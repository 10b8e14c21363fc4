#pragma once

class QString;
class QWidget;

namespace corvantis {

// Tells a screen reader that `control`'s description is now `description`, which its accessible
// interface already gives. Qt's Linux bridge sends this change with the control in place of the
// new text, and Orca drops it; so the event goes out with the text, on the bridge's own
// connection to the accessibility bus. Where that connection is missing, Qt's event is sent.
void TellDescriptionChanged(QWidget* control, const QString& description);

}  // namespace corvantis
