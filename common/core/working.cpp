#include "common/core/working.h"

namespace kalmora {

Step &Working::add(const QString &what, const QString &formula, const QString &figures, const QString &value,
                   const QString &note)
{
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

} // namespace kalmora
