#pragma once

#include "dialog_table.h"

namespace corvantis {

// "Character Created!": shown after the character files are written; tells the player how to
// bring the new operative into the single-player campaign and into multiplayer games. An ordinary
// resizable window whose controls keep their places at any size.
const DialogTable& CharacterCreatedTable();

}  // namespace corvantis
