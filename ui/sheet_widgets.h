#pragma once

#include <QString>
#include <QWidget>

#include <string>
#include <string_view>

#include "sheet_controls.h"

namespace corvantis {

// The Qt widget for one row of the sheet's control table, with the row's settings, on `sheet`.
// Handlers are not connected here.
QWidget* CreateSheetWidget(const SheetControl& control, QWidget* sheet);

// A field's text as the layer takes it (UTF-8), and setting it from the layer's text: the text of
// an edit or a list, the history with CR LF between lines.
std::string FieldText(const QWidget* field);
void SetFieldText(QWidget* field, const std::string& text);

// The layer's texts are UTF-8; Qt's are UTF-16.
QString FromLayer(std::string_view text);
std::string ToLayer(const QString& text);

}  // namespace corvantis
