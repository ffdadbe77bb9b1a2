/*
 * Works out which single replacement leads from the text a field showed to the text it would show,
 * and lets a subclass decide the outcome. The validator follows textChanged() to know the earlier
 * text, and writes the subclass's answer back through validate()'s reference arguments.
 */
#include "common/ui/textedit.h"

#include <QLineEdit>

#include <algorithm>

namespace kalmora {

TextEdit editBetween(const QString &before, const QString &after, int caret)
{
    const int shorter = int(std::min(before.size(), after.size()));
    // What follows the caret was there before; what precedes the edit too.
    int kept = 0;
    const int afterCaret = std::max(0, int(after.size()) - caret);
    // Typing "1" into "1" with the caret at 1 keeps one trailing character and gives an insertion
    // at 0; with the caret at 2 none is kept, and it is at 1.
    while (kept < shorter && kept < afterCaret && before.at(before.size() - 1 - kept) == after.at(after.size() - 1 - kept))
        ++kept;
    int from = 0;
    while (from < shorter - kept && before.at(from) == after.at(from))
        ++from;
    return TextEdit{from, int(before.size()) - kept - from, after.mid(from, after.size() - kept - from)};
}

EditValidator::EditValidator(QLineEdit *field) : QValidator(field), m_shown(field->text())
{
    connect(field, &QLineEdit::textChanged, this, [this](const QString &text) { m_shown = text; });
    field->setValidator(this);
}

QValidator::State EditValidator::validate(QString &input, int &pos) const
{
    if (input == m_shown)
        return Acceptable;
    const std::optional<Result> result = reconciled(m_shown, editBetween(m_shown, input, pos));
    if (!result)
        return Invalid;
    input = result->text;
    pos = result->caret;
    return Acceptable;
}

} // namespace kalmora
