// kalmora-fuzz-replay TARGET FOLDER...: plays every file of the folders
// through the fuzz target TARGET, as libFuzzer would play its corpus, so that
// the corpus (real inputs and the findings kept) is a regression test where
// libFuzzer is not installed. Prints "N passed, 0 failed"; a failed check
// aborts with the check and the input's file.
#include "fuzztarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: kalmora-fuzz-replay TARGET FOLDER...\n");
        return 2;
    }
    const fuzz::Target target = fuzz::findTarget(args.at(1));
    if (!target) {
        std::fprintf(stderr, "kalmora-fuzz-replay: no target %s\n", qPrintable(args.at(1)));
        return 2;
    }
    QStringList files;
    for (int i = 2; i < args.size(); ++i) {
        QDirIterator it(args.at(i), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    files.sort();
    if (files.isEmpty()) {
        std::fprintf(stderr, "kalmora-fuzz-replay: no input in the corpus\n");
        return 1;
    }
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "kalmora-fuzz-replay: cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        std::fprintf(stderr, "%s\n", qPrintable(path));
        target(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
    }
    std::printf("%lld passed, 0 failed\n", static_cast<long long>(files.size()));
    return 0;
}
