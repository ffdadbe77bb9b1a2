/*
 * Keeps the fuzz targets by name and gives them their shared helpers: decoding the input, judging
 * shown text and aborting on a finding.
 */
#include "fuzztarget.h"
#include "garbage.h"

#include <QMap>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

namespace {
QMap<QString, Target> &targets()
{
    // Built on first use, because targets register from static initializers of other files, whose
    // order is not fixed.
    static QMap<QString, Target> all;
    return all;
}
} // namespace

bool registerTarget(const char *name, Target target)
{
    targets().insert(QString::fromLatin1(name), target);
    return true;
}

Target findTarget(const QString &name) { return targets().value(name, nullptr); }

QString textOf(const std::uint8_t *data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

void finding(const char *file, int line, const char *what, const QString &detail)
{
    std::fprintf(stderr, "%s:%d: fuzz check failed: %s %s\n", file, line, what, detail.toUtf8().constData());
    std::abort();
}

bool showsClean(const QString &text) { return scenarios::garbageIn(text).isEmpty(); }

} // namespace fuzz
