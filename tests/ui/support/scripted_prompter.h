// A prompter for window tests: records every question and notice and answers from a script.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

#include "engine/message_style.h"
#include "ui/controls/prompter.h"

namespace corvantis::testing {

class ScriptedPrompter : public ui::Prompter {
public:
    inline static const QString kNone = QStringLiteral("(no question was asked)");

    struct Message {
        QString prompt;
        QString style;
    };

    int MsgboxA(const QString& prompt, const QString& style) override {
        messages.push_back({prompt, style});
        if (onMessage) onMessage(prompt);
        if (answers.empty()) return ParseMessageStyle(style.toStdString()).buttons.front().code;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void PlainMessage(const QString& text) override { plainMessages << text; }
    QString GetFileName(const QString& title, const QString&, const QString&, const QString&,
                        const QString& mode) override {
        fileQuestions << title + QStringLiteral(" / ") + mode;
        if (files.isEmpty()) return {};
        return files.takeFirst();
    }

    std::optional<files::NewGameChoice> ChooseNewGame(const files::NewGameChoice& current,
                                                      const QString&) override {
        newGameAsked.push_back(current);
        if (newGames.empty()) return std::nullopt;
        const files::NewGameChoice chosen = newGames.front();
        newGames.pop_front();
        return chosen;
    }

    // The last question's prompt and style; with none asked, a text that says so, so that a
    // test expecting one fails instead of reading past the end of the list.
    QString LastPrompt() const { return messages.empty() ? kNone : messages.back().prompt; }
    QString LastStyle() const { return messages.empty() ? kNone : messages.back().style; }

    std::deque<int> answers;                        // when none is left, the first button answers
    std::function<void(const QString&)> onMessage;  // runs as each question is asked
    std::vector<Message> messages;
    QStringList plainMessages;
    QStringList files;  // the chosen files, in turn; none: the dialog is cancelled
    QStringList fileQuestions;
    std::deque<files::NewGameChoice> newGames;  // the New game dialog's answers; none: cancelled
    std::vector<files::NewGameChoice> newGameAsked;
};

}  // namespace corvantis::testing
