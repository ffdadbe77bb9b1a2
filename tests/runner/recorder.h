// Message and input boxes, and documents handed to the desktop, recorded
// instead of shown, so that scenarios never block.
#pragma once

#include "common/ui/messages.h"

#include <QQueue>
#include <QString>
#include <QTemporaryDir>
#include <memory>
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
    // A file dialog takes the next file answer, or a cancel; the filter
    // chosen is the first one offered.
    QString saveFileName(const QString &title, const QString &suggestedName, const QStringList &filters,
                         QString *chosenFilter) override;
    // The print preview is not shown: the pages are painted on a QPrinter
    // writing a PDF in the case's folder, as printing them would.
    void printPreview(const QString &title, const std::function<void(QPrinter &)> &paint) override;

    void queueAnswer(std::optional<QString> answer) { m_answers.enqueue({answer ? Kind::Text : Kind::Cancel, answer.value_or(QString())}); }
    void queueFile(const QString &path) { m_answers.enqueue({Kind::File, path}); }
    // A path of a scenario: a relative one is taken in the case's own
    // temporary folder, made anew for each case.
    QString casePath(const QString &path) const;
    void reset();

    QQueue<Recorded> messages;
    QQueue<Recorded> inputs;
    QQueue<QString> documents;
    int unansweredInputs = 0;     // input boxes and file dialogs that opened with no answer of their kind queued
    int prints = 0;               // print previews asked for
    int unusedAnswers() const { return int(m_answers.size()); }

private:
    enum class Kind { Text, File, Cancel };
    struct Answer {
        Kind kind;
        QString text;
    };
    QQueue<Answer> m_answers;
    std::unique_ptr<QTemporaryDir> m_folder;
};

} // namespace scenarios
