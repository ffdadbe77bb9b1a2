// A shell script that stands for LibreOffice making a picture of a workbook:
// it takes LibreOffice's arguments, starts a child that sleeps, writes the
// process ids and the folder it was given to a file, and waits. The tests
// then end the view or the program and see whether both processes and the
// folder are gone.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <csignal>

namespace kalmora::testing {

enum class Stubborn {
    Nobody,      // the script and its child end on SIGTERM
    Child,       // the child ignores SIGTERM
    Converter,   // the script and its child ignore SIGTERM
    Leaves,      // the script ends at once, leaving its child asleep
};

struct FakeConverter {
    QString program;   // the script
    QString report;    // where it writes "<its pid> <child's pid> <outdir>"
};

// Writes the script into `folder`.
inline FakeConverter writeFakeConverter(const QString &folder, Stubborn stubborn = Stubborn::Nobody)
{
    const FakeConverter fake{QDir(folder).filePath(QStringLiteral("soffice")),
                             QDir(folder).filePath(QStringLiteral("converter pids"))};
    QByteArray script = "#!/bin/sh\n";
    if (stubborn == Stubborn::Converter)
        script += "trap '' TERM\n";
    script += "while [ $# -gt 0 ]; do\n"
              "    if [ \"$1\" = --outdir ]; then outdir=$2; fi\n"
              "    shift\n"
              "done\n";
    script += stubborn == Stubborn::Child ? "(trap '' TERM; exec sleep 300) &\n" : "sleep 300 &\n";
    script += "echo \"$$ $! $outdir\" > '" + QFile::encodeName(fake.report) + ".part'\n";
    script += "mv '" + QFile::encodeName(fake.report) + ".part' '" + QFile::encodeName(fake.report) + "'\n";
    if (stubborn != Stubborn::Leaves)
        script += "wait\n";
    QFile file(fake.program);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(script);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return fake;
}

struct ConverterReport {
    qint64 converter = 0;
    qint64 child = 0;
    QString folder;   // the folder LibreOffice was to write the picture into
};

// What the script wrote; empty while it has not written yet.
inline ConverterReport readConverterReport(const FakeConverter &fake)
{
    QFile file(fake.report);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString line = QString::fromLocal8Bit(file.readAll()).trimmed();
    const QStringList parts = line.split(u' ');
    if (parts.size() < 3)
        return {};
    return {parts.at(0).toLongLong(), parts.at(1).toLongLong(), line.section(u' ', 2)};
}

// True when the process is gone or has ended and waits only to be reaped
// (a zombie: state Z in /proc).
inline bool processEnded(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) == "Z";
}

// After a failed test: the script's processes, when still there, are
// killed so that they do not sleep on.
inline void endLeftovers(const ConverterReport &report)
{
    for (const qint64 pid : {report.child, report.converter})
        if (pid > 1 && !processEnded(pid))
            ::kill(pid_t(pid), SIGKILL);
}

} // namespace kalmora::testing
