#include "statistics/view/sessionprocess.h"

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace kalmora::statistics {

SessionProcess::SessionProcess(QObject *parent) : QProcess(parent)
{
    // Runs in the child between fork() and exec(): setsid() is
    // async-signal-safe and makes the child's process id its group's.
    setChildProcessModifier([] { ::setsid(); });
    connect(this, &QProcess::started, this, [this] { m_group = processId(); });
    // Once the program has ended, what it left running in its group has no
    // work any more.
    connect(this, &QProcess::finished, this, [this] {
        signalGroup(SIGKILL);
        m_group = 0;
    });
}

SessionProcess::~SessionProcess()
{
    if (state() != QProcess::NotRunning || m_group)
        endGroup();
}

void SessionProcess::signalGroup(int signal) const
{
    // kill(0) would reach this program's own group and kill(-1) every
    // process it may signal: only a real child's id is used.
    if (m_group > 1)
        ::kill(-pid_t(m_group), signal);
}

void SessionProcess::endGroup(int graceMs)
{
    if (state() == QProcess::Starting)
        waitForStarted(graceMs);
    if (!m_group)
        m_group = processId();
    const qint64 group = m_group;
    signalGroup(SIGTERM);
    if (state() != QProcess::NotRunning)
        waitForFinished(graceMs);
    m_group = group;   // kept for the last signal even when the program ended meanwhile
    signalGroup(SIGKILL);
    if (state() != QProcess::NotRunning)
        waitForFinished(graceMs);
    m_group = 0;
}

} // namespace kalmora::statistics
