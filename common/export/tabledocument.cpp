/*
 * Reads cells back from their shown texts and infers from them what a column holds. A column takes
 * a kind when its non-blank cells agree on it, and falls back to text otherwise. Dates are first
 * read one by one; columnDates() then settles the century of two-digit years from the date before.
 */
#include "common/export/tabledocument.h"

#include "common/core/currency.h"
#include "common/core/readers.h"

#include <QRegularExpression>

namespace kalmora {

namespace {

std::optional<QDate> shownDate(const QString &shown, int *twoDigitYear = nullptr)
{
    static const QRegularExpression date(QStringLiteral("^(\\d\\d)/(\\d\\d)/(\\d\\d|\\d\\d\\d\\d)$"));
    const auto match = date.match(shown.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    int year = match.captured(3).toInt();
    const bool twoDigits = match.captured(3).size() == 2;
    // -1 tells the caller that the century was written out and must be kept.
    if (twoDigitYear)
        *twoDigitYear = twoDigits ? year : -1;
    // 29 gives 2029 and 30 gives 1930.
    if (twoDigits)
        year += year < 30 ? 2000 : 1900;
    // The pattern lets 31/02/99 through; the calendar check turns it away.
    const QDate day(year, match.captured(2).toInt(), match.captured(1).toInt());
    if (!day.isValid())
        return std::nullopt;
    return day;
}

} // namespace

std::optional<double> moneyCellValue(const QString &shown)
{
    const std::optional<QString> amount = amountWithoutSign(shown);
    if (!amount)
        return std::nullopt;
    return regionalRead(*amount);
}

std::optional<double> numberCellValue(const QString &shown) { return regionalRead(shown); }

QList<QDate> columnDates(const QStringList &cells)
{
    QList<QDate> dates;
    QDate previous;
    for (const QString &cell : cells) {
        int twoDigitYear = -1;
        std::optional<QDate> day = shownDate(cell, &twoDigitYear);
        if (day && twoDigitYear >= 0 && previous.isValid()) {
            // The century that puts the date on or after the one before.
            QDate rising = *day;
            // After 15/03/1997, "15/02/96" reads as 1996, which is earlier, so it becomes 2096.
            while (rising < previous)
                rising = rising.addYears(100);
            // The other way round: after 01/01/1920, "01/01/21" reads as 2021 and comes back to
            // 1921.
            if (rising.addYears(-100) >= previous)
                rising = rising.addYears(-100);
            day = rising;
        }
        // An invalid date holds the place, so dates and cells keep the same index. It does not
        // change what the next date is compared with.
        dates << (day ? *day : QDate());
        if (day)
            previous = *day;
    }
    return dates;
}

int TableDocument::columnCount() const
{
    int columns = int(headings.size());
    for (const QStringList &row : rows)
        columns = std::max(columns, int(row.size()));
    return columns;
}

TableDocument::Kind TableDocument::kind(int column) const
{
    bool money = true, date = true, number = true, any = false;
    for (const QStringList &row : rows) {
        const QString cell = row.value(column).trimmed();
        if (cell.isEmpty())
            continue;
        any = true;
        money = money && moneyCellValue(cell).has_value();
        date = date && shownDate(cell).has_value();
        number = number && numberCellValue(cell).has_value();
    }
    // A column of blanks leaves the three flags true, so it is caught before they are read.
    if (!any)
        return Kind::Text;
    if (money)
        return Kind::Money;
    if (date)
        return Kind::Date;
    return number ? Kind::Number : Kind::Text;
}

QString pageNumberText(int page, int pages) { return QStringLiteral("Page %1 / %2").arg(page).arg(pages); }

QString madeOnText(const QDate &made)
{
    return QStringLiteral("Établi le ") + made.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace kalmora
