#include "game_folder_question_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <utility>

#include "game_places.h"
#include "path_text.h"
#include "pixel_fonts.h"

namespace corvantis {

namespace fs = std::filesystem;

namespace {

QRect RectOf(const ControlRect& rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

}  // namespace

std::vector<FoundGame> FindGamesOnThisComputer(const std::atomic<bool>& cancel) {
    SearchLimits limits;
    limits.cancel = &cancel;
    return FindInstalledGames(limits);
}

GameFolderQuestionDialog::GameFolderQuestionDialog(QWidget* parent, FindGamesFunction findGames,
                                                   ChooseFolderFunction chooseFolder,
                                                   std::optional<fs::path> current)
    : QDialog(parent), m_chooseFolder(std::move(chooseFolder)), m_current(std::move(current)) {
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

    m_list = new QListWidget(this);
    m_list->setObjectName(QString::fromLatin1(table.listName));
    m_list->setGeometry(RectOf(table.listRect));
    for (const DialogControl& control : table.dialog.controls) {
        const QString name = QString::fromLatin1(control.name);
        const QString text = QString::fromStdString(control.text);
        if (control.kind == ControlKind::Label) {
            auto* label = new QLabel(text, this);
            label->setObjectName(name);
            label->setGeometry(RectOf(control.rect));
            label->setWordWrap(control.wordWrap);
            if (name == kSearchStatusName) m_status = label;
        } else if (control.kind == ControlKind::PushButton) {
            auto* button = new QPushButton(text, this);
            button->setObjectName(name);
            button->setGeometry(RectOf(control.rect));
            button->setDefault(control.isDefault);
            button->setAutoDefault(false);
            if (name == kUseFolderButtonName) {
                m_use = button;
                connect(button, &QPushButton::clicked, this, &GameFolderQuestionDialog::UseSelected);
            } else if (name == kBrowseButtonName) {
                connect(button, &QPushButton::clicked, this, &GameFolderQuestionDialog::Browse);
            } else {
                const int result = control.modalResult;
                connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
            }
        }
    }
    connect(m_list, &QListWidget::itemDoubleClicked, this, &GameFolderQuestionDialog::UseSelected);
    connect(m_list, &QListWidget::currentRowChanged, this,
            [this](int row) { m_use->setEnabled(row >= 0); });
    ShowChoices({});  // the current folder, while the search runs
    m_list->setFocus();

    // Off the window's thread; the answer comes back as an event of this dialog, which a
    // dialog gone never receives (it waits for the search before it goes).
    m_search = std::thread([this, findGames = std::move(findGames)] {
        std::vector<FoundGame> found = findGames(m_cancel);
        QMetaObject::invokeMethod(
            this,
            [this, found = std::move(found)] {
                m_searchEnded = true;
                ShowChoices(found);
                m_status->setText(QString::fromStdString(SearchEndedText(found.size())));
                emit searchEnded();
            },
            Qt::QueuedConnection);
    });
}

GameFolderQuestionDialog::~GameFolderQuestionDialog() {
    m_cancel = true;
    if (m_search.joinable()) m_search.join();
}

void GameFolderQuestionDialog::ShowChoices(const std::vector<FoundGame>& found) {
    m_choices = GameFolderChoiceLines(found, m_current);
    m_list->clear();
    for (const GameFolderChoice& line : m_choices.lines) {
        auto* item = new QListWidgetItem(QString::fromStdString(line.text), m_list);
        if (line.current) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
    }
    m_list->setCurrentRow(m_choices.selected);
    m_use->setEnabled(m_choices.selected >= 0);
}

void GameFolderQuestionDialog::UseSelected() {
    const int row = m_list->currentRow();
    if (row < 0 || row >= static_cast<int>(m_choices.lines.size())) return;
    m_chosen = m_choices.lines[static_cast<std::size_t>(row)].folder;
    done(kOkResult);
}

void GameFolderQuestionDialog::Browse() {
    const int row = m_list->currentRow();
    fs::path start = m_current.value_or(fs::path());
    if (row >= 0 && row < static_cast<int>(m_choices.lines.size()))
        start = m_choices.lines[static_cast<std::size_t>(row)].folder;
    const std::optional<fs::path> chosen = m_chooseFolder(this, start);
    if (!chosen) return;  // back to the list
    m_chosen = chosen;
    done(kBrowsedResult);
}

void GameFolderQuestionDialog::reject() {
    m_chosen.reset();
    done(kClosedResult);
}

}  // namespace corvantis
