#include "reader_interfaces.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include "horizontal_up_down.h"
#include "sheet_controls.h"
#include "sheet_widgets.h"
#include "skill_scroll_bar.h"

namespace corvantis {

namespace {

// A one-line field of the sheet, as Qt's own line edit interface gives it but for its text
// attributes: Qt 6.4 reports a run of no characters at each offset, and Orca, which reads the
// field's text by those runs, then drops its last character ("RCT000" for "RCT0000"). Here the
// whole text is one run.
class FieldInterface : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit FieldInterface(QLineEdit* field)
        : QAccessibleWidget(field, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Field()->isReadOnly();
        state.readOnly = Field()->isReadOnly();
        state.selectableText = true;
        return state;
    }
    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value) return Field()->text();
        return QAccessibleWidget::text(type);
    }
    void setText(QAccessible::Text type, const QString& text) override {
        if (type == QAccessible::Value)
            Field()->setText(text);
        else
            QAccessibleWidget::setText(type, text);
    }

    QString text(int startOffset, int endOffset) const override {
        return Field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Field()->text().size()); }
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (index != 0 || !Field()->hasSelectedText()) return;
        *startOffset = Field()->selectionStart();
        *endOffset = Field()->selectionEnd();
    }
    int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        Field()->setSelection(startOffset, endOffset - startOffset);
    }
    void removeSelection(int) override { Field()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override {
        Field()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Field()->cursorPosition(); }
    void setCursorPosition(int position) override { Field()->setCursorPosition(position); }
    QRect characterRect(int offset) const override {
        // Where the character stands, measured with the field's font from its text's start.
        const QFontMetrics metrics(Field()->font());
        const QString text = Field()->text();
        const QRect area = Field()->contentsRect().marginsRemoved(Field()->textMargins());
        const int left = area.left() + metrics.horizontalAdvance(text.left(offset));
        const int width = metrics.horizontalAdvance(text.mid(offset, 1));
        const QPoint topLeft = Field()->mapToGlobal(QPoint(left, area.top()));
        return {topLeft, QSize(width, area.height())};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int) override { Field()->setCursorPosition(startIndex); }

    void deleteText(int startOffset, int endOffset) override {
        Field()->setSelection(startOffset, endOffset - startOffset);
        Field()->del();
    }
    void insertText(int offset, const QString& text) override {
        Field()->setCursorPosition(offset);
        Field()->insert(text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        Field()->setSelection(startOffset, endOffset - startOffset);
        Field()->insert(text);
    }

private:
    QLineEdit* Field() const { return static_cast<QLineEdit*>(widget()); }
};

// A skill bar: its value as Qt's scroll bar gives it, and the points left after it.
class SkillBarInterface : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SkillBarInterface(SkillScrollBar* bar)
        : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Description) return Bar()->SpokenDescription();
        if (type == QAccessible::Value) return QString::number(Bar()->value());
        return QAccessibleWidget::text(type);
    }

    QVariant currentValue() const override { return Bar()->value(); }
    void setCurrentValue(const QVariant& value) override { Bar()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return Bar()->maximum(); }
    QVariant minimumValue() const override { return Bar()->minimum(); }
    QVariant minimumStepSize() const override { return Bar()->singleStep(); }

private:
    SkillScrollBar* Bar() const { return static_cast<SkillScrollBar*>(widget()); }
};

// The portrait chooser: a spin button whose value is the portrait's number and whose text,
// which Orca reads as a spin button's value, tells it among all ("3 of 31"). Its text cannot
// be edited or selected.
class PortraitChooserInterface : public QAccessibleWidget,
                                 public QAccessibleValueInterface,
                                 public QAccessibleTextInterface {
public:
    explicit PortraitChooserInterface(HorizontalUpDown* upDown)
        : QAccessibleWidget(upDown, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value) return Chooser()->SpokenText();
        return QAccessibleWidget::text(type);
    }

    // Value: the portrait's number; the arrows and keys choose it, not the reader.
    QVariant currentValue() const override { return Chooser()->SpokenNumber(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return Chooser()->SpokenCount(); }
    QVariant minimumValue() const override { return 1; }
    QVariant minimumStepSize() const override { return 1; }

    // Text: the value read out, without caret or selection.
    QString text(int startOffset, int endOffset) const override {
        return Chooser()->SpokenText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Chooser()->SpokenText().size()); }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        return {};
    }

private:
    HorizontalUpDown* Chooser() const { return static_cast<HorizontalUpDown*>(widget()); }
};

// Decoration: there, but neither shown nor visible to a reader.
class HiddenInterface : public QAccessibleWidget {
public:
    explicit HiddenInterface(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name)
            if (const auto* label = qobject_cast<const QLabel*>(widget())) return label->text();
        return QAccessibleWidget::text(type);
    }
};

// The sheet's control named as `widget` is, where `widget` is one of the sheet's: the table says
// how a reader takes it. Looked up when a reader (or Qt, for its events) first asks for the
// widget, so that making the sheet marks nothing.
const SheetControl* SheetControlOf(const QWidget* widget) {
    const QString name = widget->objectName();
    if (name.isEmpty()) return nullptr;
    const QWidget* window = widget->window();
    if (window == nullptr || window->objectName() != FromLayer(kSheetWindow.objectName))
        return nullptr;
    return FindSheetControl(name.toStdString());
}

QAccessibleInterface* ReaderInterface(const QString& className, QObject* object) {
    if (auto* bar = qobject_cast<SkillScrollBar*>(object)) return new SkillBarInterface(bar);
    if (auto* upDown = qobject_cast<HorizontalUpDown*>(object))
        return new PortraitChooserInterface(upDown);
    // Only labels and fields take interfaces of their own from the table.
    if (className != QLatin1String("QLabel") && className != QLatin1String("QLineEdit"))
        return nullptr;
    const SheetControl* control = SheetControlOf(static_cast<QWidget*>(object));
    if (control == nullptr) return nullptr;
    if (control->kind == ControlKind::Label && control->hiddenFromReaders)
        return new HiddenInterface(static_cast<QWidget*>(object));
    if (control->kind == ControlKind::Edit)
        return new FieldInterface(static_cast<QLineEdit*>(object));
    return nullptr;
}

}  // namespace

void InstallReaderInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(ReaderInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace corvantis
