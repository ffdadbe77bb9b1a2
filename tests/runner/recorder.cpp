/*
 * Stands in for the boxes and dialogs of the program: each request is noted in a public queue or
 * counter, and answers come from one queue filled beforehand. Answers are used strictly in order,
 * so one of the wrong kind at the head blocks those behind it. reset() must run before each case.
 */
#include "recorder.h"

#include <QDir>
#include <QPrinter>

namespace scenarios {

void Recorder::message(const QString &prompt, int icon, const QString &title)
{
    messages.enqueue({icon, title, prompt});
}

QString Recorder::input(const QString &prompt, const QString &title)
{
    inputs.enqueue({0, title, prompt});
    if (m_answers.isEmpty() || m_answers.head().kind == Kind::File) {
        ++unansweredInputs;
        return QString();
    }
    return m_answers.dequeue().text;
}

bool Recorder::openDocument(const QString &path)
{
    documents.enqueue(path);
    return true;
}

QString Recorder::saveFileName(const QString &, const QString &, const QStringList &filters, QString *chosenFilter)
{
    // A text answer stays queued for a later input box; a queued cancel is taken and returns an
    // empty name.
    if (m_answers.isEmpty() || m_answers.head().kind == Kind::Text) {
        ++unansweredInputs;
        return QString();
    }
    const Answer answer = m_answers.dequeue();
    if (chosenFilter)
        *chosenFilter = filters.value(0);
    return answer.kind == Kind::File ? casePath(answer.text) : QString();
}

void Recorder::printPreview(const QString &, const std::function<void(QPrinter &)> &paint)
{
    ++prints;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(casePath(QStringLiteral("impression-%1.pdf").arg(prints)));
    paint(printer);
}

QString Recorder::casePath(const QString &path) const
{
    if (QDir::isAbsolutePath(path) || !m_folder)
        return path;
    return m_folder->filePath(path);
}

void Recorder::reset()
{
    messages.clear();
    inputs.clear();
    documents.clear();
    m_answers.clear();
    unansweredInputs = 0;
    prints = 0;
    // Replacing the old folder object deletes that folder with its files.
    m_folder = std::make_unique<QTemporaryDir>();
}

} // namespace scenarios
