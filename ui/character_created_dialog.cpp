/*
 * Fills the dialog with what its table lists, through the base class.
 */
#include "character_created_dialog.h"

#include "character_created_table.h"

namespace corvantis {

CharacterCreatedDialog::CharacterCreatedDialog(QWidget* parent) : InformationDialog(parent) {
    BuildFromTable(CharacterCreatedTable());
}

}  // namespace corvantis
