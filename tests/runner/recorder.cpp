#include "recorder.h"

namespace scenarios {

void Recorder::message(const QString &prompt, int icon, const QString &title)
{
    messages.enqueue({icon, title, prompt});
}

QString Recorder::input(const QString &prompt, const QString &title)
{
    inputs.enqueue({0, title, prompt});
    if (m_answers.isEmpty()) {
        ++unansweredInputs;
        return QString();
    }
    return m_answers.dequeue().value_or(QString());
}

bool Recorder::openDocument(const QString &path)
{
    documents.enqueue(path);
    return true;
}

void Recorder::reset()
{
    messages.clear();
    inputs.clear();
    documents.clear();
    m_answers.clear();
    unansweredInputs = 0;
}

} // namespace scenarios
