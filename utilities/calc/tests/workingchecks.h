// Checks on the working a utility calculation returns.
#pragma once

#include "common/core/working.h"

#include <QStringList>
#include <QTest>

namespace kalmora::utilities::tests {

// The working's text holds each part, in this order.
inline void checkContainsInOrder(const Working &working, const QStringList &parts)
{
    const QString text = working.text();
    qsizetype from = 0;
    for (const QString &part : parts) {
        const qsizetype at = text.indexOf(part, from);
        QVERIFY2(at >= 0,
                 qPrintable(QStringLiteral("\"%1\" missing after position %2 of:\n%3").arg(part).arg(from).arg(text)));
        from = at + part.size();
    }
}

} // namespace kalmora::utilities::tests
