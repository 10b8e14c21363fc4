#include "accessible_names.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>

#include <utility>

#include "reader_events.h"
#include "sheet_controls.h"
#include "sheet_widgets.h"
#include "skill_scroll_bar.h"

namespace corvantis {

namespace {

void Name(QWidget* sheet, const SheetControl& control) {
    auto* widget = sheet->findChild<QWidget*>(FromLayer(control.objectName));
    if (widget == nullptr) return;
    const QString name = FromLayer(control.accessibleName);
    widget->setAccessibleName(name);
    // A skill bar's description is the points left, which the sheet's flow keeps current.
    if (control.kind != ControlKind::ScrollBar)
        widget->setAccessibleDescription(FromLayer(control.accessibleDescription));
    if (control.kind == ControlKind::Edit) TellSelectionWithFocus(widget);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        NameScrollBars(area, control.accessibleName);
    // The list a list drops down is read under the list's name.
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->view()->setAccessibleName(name);
        NameScrollBars(combo->view(), control.accessibleName);
    }
}

// Runs `change` without telling screen readers of it.
template <typename Change>
void Unannounced(Change change) {
    const QAccessible::UpdateHandler previous =
        QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
    change();
    QAccessible::installUpdateHandler(previous);
}

class SelectionWithFocus : public QObject {
public:
    explicit SelectionWithFocus(QLineEdit* field) : QObject(field), m_field(field) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!QAccessible::isActive()) return false;
        // What the line edit does on these events, done first and unannounced: the reader
        // learns of the selection from the focus.
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                reason == Qt::ShortcutFocusReason)
                Unannounced([this] { m_field->selectAll(); });
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                Unannounced([this] { m_field->deselect(); });
        }
        return false;
    }

private:
    QLineEdit* m_field;
};

// Names the sheet's controls the first time a screen reader starts listening.
class NamesOnceAReaderListens : public QObject, public QAccessible::ActivationObserver {
public:
    explicit NamesOnceAReaderListens(QWidget* sheet) : QObject(sheet), m_sheet(sheet) {
        QAccessible::installActivationObserver(this);
    }
    ~NamesOnceAReaderListens() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override {
        if (!active || m_named) return;
        m_named = true;
        NameSheetControls(m_sheet);
        deleteLater();  // not now: Qt is going through its observers
    }

private:
    QWidget* m_sheet;
    bool m_named = false;
};

}  // namespace

void NameSheetControlsForReaders(QWidget* sheet) {
    if (QAccessible::isActive())
        NameSheetControls(sheet);
    else
        new NamesOnceAReaderListens(sheet);
}

void NameSheetControls(QWidget* sheet) {
    for (const SheetControl& control : SheetControls())
        if (!control.accessibleName.empty()) Name(sheet, control);
    for (const auto& [arrow, name] : {std::pair{kPreviousPortraitArrow, kPreviousPortraitName},
                                      std::pair{kNextPortraitArrow, kNextPortraitName}})
        if (auto* button = sheet->findChild<QToolButton*>(FromLayer(arrow)))
            button->setAccessibleName(FromLayer(name));
}

void NameScrollBars(QAbstractScrollArea* area, std::string_view owner) {
    area->verticalScrollBar()->setAccessibleName(FromLayer(VerticalScrollBarName(owner)));
    area->horizontalScrollBar()->setAccessibleName(FromLayer(HorizontalScrollBarName(owner)));
}

void DescribeSkillBar(SkillScrollBar* bar, const QString& description, bool tell) {
    if (!tell && bar->SpokenDescription() == description) return;
    bar->SetSpokenDescription(description);
    // A bar without the focus is not read out; the reader only learns its description anew.
    TellDescriptionChanged(bar, description);
}

void TellSelectionWithFocus(QWidget* field) {
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->installEventFilter(new SelectionWithFocus(edit));
}

}  // namespace corvantis
