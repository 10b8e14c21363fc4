#include "sheet_widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

#include "history_memo.h"
#include "horizontal_up_down.h"
#include "pixel_fonts.h"
#include "skill_scroll_bar.h"
#include "status_line.h"
#include "text_utf16.h"

namespace corvantis {

namespace {

QFont Font(const ControlFont& font) {
    return PixelFont(QString::fromUtf8(font.family.data(), static_cast<int>(font.family.size())),
                     font.pixelHeight, font.bold);
}

QRect Geometry(const ControlRect& rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

// A widget of the sheet, named from the table as it is made: screen readers take the sheet's
// labels and fields by their names, from the first time anything asks for their interfaces.
template <typename Widget, typename... Arguments>
Widget* Named(const SheetControl& control, Arguments&&... arguments) {
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(QString::fromStdString(control.objectName));
    return widget;
}

// Labels size themselves to their text, growing to the right from where they stand; a centred
// one keeps at least its width, so its text stays centred over that place.
QLabel* CreateLabel(const SheetControl& control, QWidget* sheet) {
    auto* label = Named<QLabel>(control, sheet);
    if (control.font) label->setFont(Font(*control.font));
    label->move(control.rect.left, control.rect.top);
    label->setText(FromLayer(control.text));
    label->adjustSize();
    if (control.alignment == TextAlignment::Centre) {
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->resize(qMax(control.rect.width, label->width()), label->height());
    }
    return label;
}

// An editable drop-down list whose text is exactly what the player picked or typed: typing
// completes nothing, and Enter adds no item.
QComboBox* CreateComboBox(const SheetControl& control, QWidget* sheet) {
    auto* combo = Named<QComboBox>(control, sheet);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->setMaxVisibleItems(kListVisibleItems);
    combo->lineEdit()->setMaxLength(control.maxLength);
    QStringList items;
    items.reserve(static_cast<qsizetype>(control.items.size()));
    for (const std::string& item : control.items) items << FromLayer(item);
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    return combo;
}

QWidget* CreateWidget(const SheetControl& control, QWidget* sheet) {
    switch (control.kind) {
        case ControlKind::Label:
            return CreateLabel(control, sheet);
        case ControlKind::Edit: {
            auto* edit = Named<QLineEdit>(control, sheet);
            edit->setText(FromLayer(control.text));
            if (control.maxLength > 0) edit->setMaxLength(control.maxLength);
            return edit;
        }
        case ControlKind::ComboBox:
            return CreateComboBox(control, sheet);
        case ControlKind::RadioButton: {
            auto* button = Named<QRadioButton>(control, FromLayer(control.text), sheet);
            button->setChecked(control.checked);
            return button;
        }
        case ControlKind::ScrollBar:
            return Named<SkillScrollBar>(control, control.range.value_or(ControlRange{}), sheet);
        case ControlKind::UpDown: {
            const ControlRange range = control.range.value_or(ControlRange{});
            return Named<HorizontalUpDown>(control, range.minimum, range.maximum, range.position,
                                           sheet);
        }
        case ControlKind::Image: {
            // The portrait at its top-left corner, neither stretched nor centred.
            auto* image = Named<QLabel>(control, sheet);
            image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            image->setScaledContents(false);
            return image;
        }
        case ControlKind::Memo:
            return Named<HistoryMemo>(control, control.maxLength, sheet);
        case ControlKind::PushButton:
            return Named<QPushButton>(control, FromLayer(control.text), sheet);
        case ControlKind::StatusLine:
            return Named<StatusLine>(control, sheet);
        case ControlKind::Panel:  // the sheet has none
            break;
    }
    return nullptr;
}

}  // namespace

QWidget* CreateSheetWidget(const SheetControl& control, QWidget* sheet) {
    QWidget* widget = CreateWidget(control, sheet);
    if (widget == nullptr || control.kind == ControlKind::Label) return widget;
    if (control.font) widget->setFont(Font(*control.font));
    widget->setGeometry(Geometry(control.rect));
    // In the tab order but passed over by Tab: taken by a click only.
    if (control.tabPlace >= 0 && !control.tabStop && widget->focusPolicy() != Qt::NoFocus)
        widget->setFocusPolicy(Qt::ClickFocus);
    return widget;
}

std::string FieldText(const QWidget* field) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(field)) return ToLayer(edit->text());
    if (const auto* combo = qobject_cast<const QComboBox*>(field))
        return ToLayer(combo->currentText());
    if (const auto* memo = qobject_cast<const HistoryMemo*>(field)) return ToLayer(memo->Text());
    return {};
}

void SetFieldText(QWidget* field, const std::string& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        edit->setText(FromLayer(text));
    } else if (auto* combo = qobject_cast<QComboBox*>(field)) {
        combo->setEditText(FromLayer(text));
    } else if (auto* memo = qobject_cast<HistoryMemo*>(field)) {
        // The memo shows its lines with line feeds and gives them back with CR LF.
        memo->setPlainText(FromLayer(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    }
}

QString FromLayer(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToLayer(const QString& text) {
    return Utf16ToUtf8(text.toStdU16String());
}

}  // namespace corvantis
