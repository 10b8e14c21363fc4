#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <vector>

#include "game_folder_question_dialog.h"

namespace corvantis::testing {

// A search that finds nothing, for tests that never look at the player's own computer.
inline std::vector<FoundGame> NoGamesFound(const std::atomic<bool>&) {
    return {};
}

// Answers every "Where is the game?" that opens while it exists, once its search has ended:
// runs `act` on it, then, if it is still open, closes it as "Not Now" would. The timer polls;
// nothing sleeps.
class GameFolderQuestionAnswerer : public QObject {
public:
    explicit GameFolderQuestionAnswerer(std::function<void(GameFolderQuestionDialog&)> act)
        : m_act(std::move(act)) {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Poll(); });
        m_timer.start();
    }

    int Answered() const { return m_answered; }

private:
    void Poll() {
        auto* question = qobject_cast<GameFolderQuestionDialog*>(QApplication::activeModalWidget());
        if (question == nullptr || !question->isVisible() || !question->SearchEnded()) return;
        ++m_answered;
        m_act(*question);
        if (question->isVisible()) question->reject();
    }

    std::function<void(GameFolderQuestionDialog&)> m_act;
    QTimer m_timer;
    int m_answered = 0;
};

}  // namespace corvantis::testing
