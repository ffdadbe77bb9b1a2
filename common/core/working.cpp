/*
 * Builds the line-by-line explanation of a result: steps are recorded in the order of the
 * calculation, then joined under the title, leaving out the parts a step has not filled.
 */
#include "common/core/working.h"

#include "common/core/format.h"

namespace kalmora {

Step &Working::add(const QString &what, const QString &formula, const QString &figures, const QString &value,
                   const QString &note)
{
    // The reference points into the list: another add() or append() can move the steps and leave
    // it dangling, so a note has to be set before the next step goes in.
    steps.append(Step{what, formula, figures, value, note});
    return steps.last();
}

Step &Working::given(const QString &what, const QString &value) { return add(what, {}, {}, value); }

QString Working::text() const
{
    QString text = title;
    for (const Step &step : steps) {
        QString line = step.what;
        for (const QString *part : {&step.formula, &step.figures, &step.value})
            if (!part->isEmpty())
                line += QStringLiteral(" = ") + *part;
        if (!step.note.isEmpty())
            line += QStringLiteral(", ") + step.note;
        line += u'.';
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + line;
    }
    return text;
}

QString heldMoney(Money m) { return formatMoney(m, QStringLiteral("#,##0.00## F")); }

QString centimeNote(Money m)
{
    // raw() counts ten-thousandths, a hundred to the centime: 14 222 222 leaves 22 and gets a
    // note, 20 000 000 leaves 0 and gets none.
    if (m.raw() % 100 == 0)
        return {};
    return QStringLiteral("%1 (%2 gardés)").arg(kRoundedToCentime, heldMoney(m));
}

QString factorText(double x) { return plainText(roundHalfEven(x, 6)); }

} // namespace kalmora
