/*
 * Builds the dialog's widgets from a table and hands each answer to m_flow, which calls back
 * through the GameFolderQuestionView methods to fill the list, set the status, ask for a folder
 * and end the dialog. The widgets must exist before the flow starts, because those methods use
 * them without null checks.
 */
#include "game_folder_question_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <utility>

#include "accessible_names.h"
#include "pixel_fonts.h"
#include "sheet_widgets.h"

namespace corvantis {

namespace fs = std::filesystem;

namespace {

QRect RectOf(const ControlRect& rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

}  // namespace

// m_flow is declared last in the class, so the widget pointers and m_chooseFolder are initialised
// before it receives *this, and it is destroyed before them.
GameFolderQuestionDialog::GameFolderQuestionDialog(QWidget* parent, FindGamesFunction findGames,
                                                   ChooseFolderFunction chooseFolder,
                                                   std::optional<fs::path> current)
    : QDialog(parent),
      m_chooseFolder(std::move(chooseFolder)),
      m_flow(*this, std::move(current), std::move(findGames)) {
    const GameFolderQuestionTable& table = GameFolderQuestion();
    setObjectName(QString::fromLatin1(table.dialog.name));
    setWindowTitle(QString::fromUtf8(table.dialog.caption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(table.dialog.clientWidth, table.dialog.clientHeight);
    const ControlFont& font = table.dialog.font;
    setFont(PixelFont(
        QString::fromUtf8(font.family.data(), static_cast<qsizetype>(font.family.size())),
        font.pixelHeight, font.bold));

    // Made before the table's controls, so it comes first in the tab order, which follows
    // creation.
    m_list = new QListWidget(this);
    m_list->setObjectName(QString::fromLatin1(table.listName));
    m_list->setGeometry(RectOf(table.listRect));
    m_list->setAccessibleName(QString::fromUtf8(table.listAccessibleName));
    NameScrollBars(m_list, table.listAccessibleName);
    for (const DialogControl& control : table.dialog.controls) {
        const QString name = QString::fromLatin1(control.name);
        const QString text = QString::fromStdString(control.text);
        if (control.kind == ControlKind::Label) {
            auto* label = new QLabel(text, this);
            label->setObjectName(name);
            label->setGeometry(RectOf(control.rect));
            label->setWordWrap(control.wordWrap);
            // SetStatus writes through m_status, so the table must hold a label of this name; the
            // same goes for the button kept in m_use.
            if (name == kSearchStatusName) m_status = label;
        } else if (control.kind == ControlKind::PushButton) {
            auto* button = new QPushButton(text, this);
            button->setObjectName(name);
            button->setGeometry(RectOf(control.rect));
            button->setDefault(control.isDefault);
            // Push buttons in a dialog are auto-default unless told otherwise, and a focused one
            // would then take over Enter from the table's default button.
            button->setAutoDefault(false);
            if (name == kUseFolderButtonName) {
                m_use = button;
                connect(button, &QPushButton::clicked, this, [this] { m_flow.UseSelected(); });
            } else if (name == kBrowseButtonName) {
                connect(button, &QPushButton::clicked, this, [this] { m_flow.Browse(); });
            } else {
                // Any push button with another name answers "Not Now".
                connect(button, &QPushButton::clicked, this, [this] { m_flow.NotNow(); });
            }
        }
    }
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { m_flow.UseSelected(); });
    connect(m_list, &QListWidget::currentRowChanged, this,
            [this](int row) { m_use->setEnabled(row >= 0); });
    m_flow.Start();
    m_list->setFocus();
}

// Replaces the whole list. Each item adds itself to m_list through its parent argument, so rows
// keep the order of choices.lines.
void GameFolderQuestionDialog::ShowChoices(const GameFolderChoices& choices) {
    m_list->clear();
    for (const GameFolderChoice& line : choices.lines) {
        auto* item = new QListWidgetItem(FromLayer(line.text), m_list);
        if (line.current) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
    }
    m_list->setCurrentRow(choices.selected);
    // Set here as well because currentRowChanged stays silent when the row does not change: after
    // clear() the row is -1, and selecting -1 again emits nothing.
    m_use->setEnabled(choices.selected >= 0);
}

int GameFolderQuestionDialog::SelectedLine() const {
    return m_list->currentRow();
}

// searchEnded goes out with every status set once the search is over, so a listener can hear it
// more than once.
void GameFolderQuestionDialog::SetStatus(const std::string& text) {
    m_status->setText(FromLayer(text));
    if (m_flow.SearchEnded()) emit searchEnded();
}

std::optional<fs::path> GameFolderQuestionDialog::ChooseFolder(const fs::path& startIn) {
    return m_chooseFolder(this, startIn);
}

// Ends the dialog through done(), since reject() is overridden to lead back into the flow.
void GameFolderQuestionDialog::Finish(int result) {
    done(result);
}

// Queued, so the task runs in a later pass of the application's event loop and not inside this
// call. Without an application object the task is dropped.
void GameFolderQuestionDialog::Post(std::function<void()> task) {
    // To the application, which outlives every dialog: the flow drops what comes too late.
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, std::move(task), Qt::QueuedConnection);
}

// Escape and the title bar's close button arrive here too, so they count as "Not Now"; the dialog
// itself closes only when the flow calls Finish.
void GameFolderQuestionDialog::reject() {
    m_flow.NotNow();
}

}  // namespace corvantis
