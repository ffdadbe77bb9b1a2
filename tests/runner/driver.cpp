// A case's play: each command in turn, then what the case left unchecked.
#include "driver.h"
#include "guardedapp.h"

#include "app/shell/kalmora.h"
#include "app/frame/windowdesigns.h"

#include <QClipboard>
#include <QGuiApplication>

namespace scenarios {

namespace {

QString quoted(const QString &text) { return QStringLiteral("\"%1\"").arg(text); }

// The windows a scenario may name: these alone may be modal.
QStringList programWindows()
{
    // These two are listed by hand, since the loop below adds only windows that have a CalcKind.
    QStringList names = {QStringLiteral("Kalmora"), QStringLiteral("Auteur")};
    for (kalmora::CalcKind kind : kalmora::kAllKinds)
        names << kalmora::windowDesign(kind).name;
    return names;
}

std::optional<Failure> strayModal(const QStringList &titles)
{
    if (titles.isEmpty())
        return std::nullopt;
    return Failure{QStringLiteral("no modal dialog outside the message service"),
                   QStringLiteral("a modal dialog opened outside the message service: %1")
                       .arg(titles.join(QStringLiteral(", ")))};
}

} // namespace

Driver::Driver(kalmora::Kalmora &main, Recorder &recorder)
    : m_main(main), m_recorder(recorder), m_modals(programWindows())
{
    // Nothing copied in one case reaches the next.
    QGuiApplication::clipboard()->clear();
}

Driver::~Driver() = default;

// Reports one failure at most, in this order: an escaped exception, then a stray modal window,
// then the command's own result.
std::optional<Failure> Driver::run(const Command &command)
{
    std::optional<Failure> result;
    try {
        // The name alone decides: one starting with "expect" goes to check, any other to act. If
        // either throws a std::exception, result stays empty and the note taken below becomes the
        // failure.
        result = command.name.startsWith(QStringLiteral("expect")) ? check(command) : act(command);
    } catch (const std::exception &e) {
        // A menu command is run directly, not through an event.
        GuardedApplication::noteEscaped(QString::fromUtf8(e.what()));
    }
    // Handlers still queued may throw or open windows too, so the queue is drained before the
    // notes and the modal titles are collected.
    settle();
    const QStringList escaped = GuardedApplication::takeEscaped();
    if (!escaped.isEmpty())
        return Failure{QStringLiteral("no exception escaping a handler"), escaped.join(QStringLiteral("; "))};
    if (auto modal = strayModal(m_modals.takeClosed()))
        return modal;
    return result;
}

// Reads the recorder only after the queue is drained, so late boxes and documents count. The first
// kind of leftover found is reported, by its oldest entry where there is a queue.
std::optional<Failure> Driver::finish()
{
    settle();
    if (auto modal = strayModal(m_modals.takeClosed()))
        return modal;
    if (m_recorder.unansweredInputs > 0)
        return Failure{QStringLiteral("an answer for every input box and file dialog"),
                       QStringLiteral("%1 input box(es) or file dialog(s) opened with no answer queued").arg(m_recorder.unansweredInputs)};
    if (!m_recorder.messages.isEmpty()) {
        const Recorded &box = m_recorder.messages.head();
        // Title and prompt go in through a single arg call, so a "%3" inside the title is not
        // taken for the prompt's place.
        return Failure{QStringLiteral("no message box left unchecked"),
                       QStringLiteral("%1 \"%2\" \"%3\"").arg(box.icon).arg(box.title, box.prompt)};
    }
    if (!m_recorder.inputs.isEmpty())
        return Failure{QStringLiteral("no input box left unchecked"), quoted(m_recorder.inputs.head().prompt)};
    if (!m_recorder.documents.isEmpty())
        return Failure{QStringLiteral("no document left unchecked"), quoted(m_recorder.documents.head())};
    return std::nullopt;
}

} // namespace scenarios
