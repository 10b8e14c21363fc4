/*
 * Builds the label and OK button entries of dialog tables. Fields not set here keep
 * DialogControl's defaults, so both kinds of control take the dialog's font.
 */
#include "dialog_table.h"

#include <utility>

namespace corvantis {

DialogControl LabelControl(const char* name, const char* parent, std::string text, ControlRect rect,
                           bool wordWrap) {
    DialogControl control;
    control.name = name;
    control.kind = ControlKind::Label;
    control.parent = parent;
    control.rect = rect;
    control.text = std::move(text);
    control.wordWrap = wordWrap;
    return control;
}

// `parent` stays empty, which puts the button on the dialog itself, not on a panel.
DialogControl OkButtonControl(const char* name, ControlRect rect, bool isDefault,
                              bool takesFirstFocus) {
    DialogControl control;
    control.name = name;
    control.kind = ControlKind::PushButton;
    control.rect = rect;
    control.text = "OK";
    control.isDefault = isDefault;
    control.takesFirstFocus = takesFirstFocus;
    control.modalResult = kOkResult;
    return control;
}

}  // namespace corvantis
