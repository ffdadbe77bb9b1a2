// Message and input boxes, and documents handed to the desktop, recorded
// instead of shown, so that scenarios never block.
#pragma once

#include "common/ui/messages.h"

#include <QQueue>
#include <QString>
#include <optional>

namespace scenarios {

struct Recorded {
    int icon = 0;       // message boxes only
    QString title;
    QString prompt;
};

class Recorder final : public kalmora::MessageService {
public:
    void message(const QString &prompt, int icon, const QString &title) override;
    QString input(const QString &prompt, const QString &title) override;
    bool openDocument(const QString &path) override;

    void queueAnswer(std::optional<QString> answer) { m_answers.enqueue(answer); }
    void reset();

    QQueue<Recorded> messages;
    QQueue<Recorded> inputs;
    QQueue<QString> documents;
    int unansweredInputs = 0;     // input boxes that opened with no answer queued
    int unusedAnswers() const { return int(m_answers.size()); }

private:
    QQueue<std::optional<QString>> m_answers;   // nullopt: cancel
};

} // namespace scenarios
