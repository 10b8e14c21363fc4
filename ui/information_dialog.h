#pragma once

#include <QDialog>
#include <QPointer>

#include "dialog_table.h"

class QKeyEvent;
class QLabel;
class QShowEvent;

namespace corvantis {

// What the About box and the "Character Created!" dialog have in common: a dialog that only
// informs, with an OK button and no cancel button. It is created once and shown modally again and
// again; each showing reuses the same window.
//  - OK gives the result kOkResult; closing the window (close box, Alt+F4) gives kClosedResult.
//  - Escape does nothing, as there is nothing to cancel.
//  - The first showing is centred on the screen; later showings appear where (and at the size)
//    the player left the window.
//  - When it closes, the window that was active before it opened is active again.
//  - Its labels size themselves to their texts, as Windows labels do: a word-wrapped label keeps
//    its width and takes the height of its lines, any other takes the size of its text. This
//    happens at the first showing, since measuring text loads fonts that start-up need not wait
//    for; until then the labels have the sizes they were laid out with.
class InformationDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kOkResult = ::corvantis::kOkResult;
    static constexpr int kClosedResult = ::corvantis::kClosedResult;

    explicit InformationDialog(QWidget* parent = nullptr);

    void reject() override;
    void setVisible(bool visible) override;

protected:
    // Sets the dialog up as `table` describes it: frame, caption, size, font and controls.
    void BuildFromTable(const DialogTable& table);

    // A label laid out at `geometry`, as stored in the dialog's definition.
    static QLabel* AddLabel(QWidget* parent, const char* name, const QString& text,
                            const QRect& geometry, bool wordWrap);

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FitLabelsToTexts();

    QPointer<QWidget> m_activeBefore;
    bool m_labelsFitted = false;
};

}  // namespace corvantis
