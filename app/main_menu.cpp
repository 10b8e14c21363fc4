/*
 * Builds the menu tip from folder text the caller has prepared.
 */
#include "main_menu.h"

namespace corvantis {

std::string GameFolderTip(std::string_view folderText) {
    return "The game folder: " + std::string(folderText);
}

}  // namespace corvantis
