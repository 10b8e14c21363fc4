#include "replace_question.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include <vector>

#include "program_identity.h"
#include "game_folder_contents.h"
#include "last_name_check.h"
#include "path_text.h"

namespace corvantis {

bool MayReplaceOperative(QWidget* parent, const QString& lastName, std::string_view lastNameBytes,
                         const std::filesystem::path& gameFolder) {
    if (!CheckLastName(lastNameBytes).empty()) return true;
    const std::vector<GameFileLocation> existing =
        ExistingOperativeFiles(gameFolder, lastNameBytes);
    if (existing.empty()) return true;

    QStringList files;
    for (const GameFileLocation& location : existing)
        files << PathText(location.path.lexically_relative(gameFolder));
    const QString text = QStringLiteral(
                             "An operative with the last name \"%1\" already exists in the game "
                             "folder\n%2\n\n%3\n\nReplace the operative's files with this sheet?")
                             .arg(lastName, PathText(gameFolder), files.join(QLatin1Char('\n')));

    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kApplicationTitle), text,
                    QMessageBox::NoButton, parent);
    box.setObjectName("replaceQuestion");
    QPushButton* replace = box.addButton(QStringLiteral("&Replace"), QMessageBox::AcceptRole);
    replace->setObjectName("replaceButton");
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    cancel->setObjectName("cancelButton");
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == replace;
}

}  // namespace corvantis
