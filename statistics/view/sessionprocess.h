// A QProcess whose program starts as the leader of a session of its own
// (setsid() in QProcess's child process modifier): whatever it starts in
// turn stays in its process group, and a signal sent to the group (kill()
// with the negative process id) reaches them all. Used for LibreOffice,
// whose launcher starts the office program as a child of its own.
#pragma once

#include <QProcess>

namespace kalmora::statistics {

class SessionProcess : public QProcess {
    Q_OBJECT
public:
    explicit SessionProcess(QObject *parent = nullptr);
    // Ends the group when it still runs.
    ~SessionProcess() override;

    // Ends the program and everything it started: SIGTERM to the process
    // group, then SIGKILL to whatever is left once the program has ended or
    // `graceMs` has passed. Waits at most about twice `graceMs`.
    void endGroup(int graceMs = 1000);

private:
    void signalGroup(int signal) const;

    qint64 m_group = 0;   // the program's process id while its group may live
};

} // namespace kalmora::statistics
