#include "about_box.h"

#include "about_box_table.h"

namespace corvantis {

AboutBox::AboutBox(QWidget* parent) : InformationDialog(parent) {
    BuildFromTable(AboutBoxTable());
}

}  // namespace corvantis
