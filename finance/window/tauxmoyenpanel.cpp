/*
 * Builds a grid of five placements and recalculates it as a chain of field changes. In a row, the
 * capital unlocks the rate, the rate unlocks the days, and the days produce the interest. The
 * interest field's change signal then leads to the total, and the total field's change to the
 * average rate and the assembled working. The handlers share the stored values, not the displayed
 * texts, so a value is stored before the field that wakes the next handler is written.
 */
#include "finance/window/tauxmoyenpanel.h"

#include "finance/window/financecontrols.h"
#include "finance/calc/simpleinterest.h"

#include "app/frame/calcwindow.h"
#include "common/ui/fields.h"
#include "common/core/format.h"
#include "common/ui/guarded.h"
#include "common/ui/maskedbox.h"
#include "common/ui/widgets.h"

#include <QLabel>

namespace kalmora::finance {

namespace {

// Builds the object name of a control in a series: "Label" with 49 + i gives Label49 in the first
// row and Label53 in the fifth.
QString numbered(const char *name, int number) { return QLatin1String(name) + QString::number(number); }

} // namespace

TauxMoyenPanel::TauxMoyenPanel(CalcWindow &window, QWidget *frame) : QObject(frame), m_window(window)
{
    SSPanel3 = panel(frame, QStringLiteral("SSPanel3"), QStringLiteral("Taux moyen pour cinq (5) placements"), 240,
                     3240, 9015, 3435, Qt::AlignHCenter | Qt::AlignTop);
    for (int i = 0; i < kPlacements; ++i) {
        const int top = 360 + 360 * i;
        const QString n = QString::number(i + 1);
        Row &row = m_rows[size_t(i)];
        row.capitalLabel = label(SSPanel3, numbered("Label", 49 + i),
                                 QStringLiteral("Montant du capital %1 :").arg(n), 360, top, 1620, 285, true);
        row.capital = maskedBox(SSPanel3, numbered("MaskEdBox", 5 + i), QStringLiteral("### ### ###,## F"), 2040,
                                top + 15, 1455, 255);
        row.rateLabel = label(SSPanel3, numbered("Label", 54 + i), QStringLiteral("Taux du placement %1 :").arg(n),
                              3720, top, 1620, 285, true);
        row.rate = maskedBox(SSPanel3, numbered("MaskEdBox", 10 + i), QStringLiteral("##,## %"), 5400, top + 15,
                             735, 255);
        row.daysLabel = label(SSPanel3, numbered("Label", 59 + i), QStringLiteral("Nombre de jours %1 : ").arg(n),
                              6480, top, 1440, 285, true);
        row.days = maskedBox(SSPanel3, numbered("MaskEdBox", 15 + i), QStringLiteral("## ### j"), 7920, top + 15,
                             735, 255);
        // Interests in two columns: placements 1 to 3, then 4 and 5.
        const int column = i < 3 ? 0 : 1, line = i < 3 ? i : i - 3;
        const int fieldTop = 2160 + 360 * line;
        row.interestLabel = label(SSPanel3, numbered("Label", 66 + i),
                                  QStringLiteral("Montant intérêts %1 :").arg(n), 360 + 3000 * column,
                                  fieldTop + 20, 1440, 255);
        row.interest = textBox(SSPanel3, numbered("Text", 12 + i), 1800 + 3000 * column, fieldTop, 1335, 285);
    }
    Label64 = label(SSPanel3, QStringLiteral("Label64"), QStringLiteral("Total intérêts :"), 3360, 2880, 1260, 285,
                    true);
    Text10 = textBox(SSPanel3, QStringLiteral("Text10"), 4680, 2880, 1455, 285);
    Label65 = label(SSPanel3, QStringLiteral("Label65"), QStringLiteral("Taux moyen :"), 7080, 2340, 1215, 735, true);
    Label65->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Text11 = textBox(SSPanel3, QStringLiteral("Text11"), 7320, 2700, 855, 285);

    // The children are disabled one by one, once they have all been created. Qt keeps such a child
    // disabled when its parent is enabled again, so enabling the panel does not open the fields
    // whose turn has not come.
    for (QWidget *child : SSPanel3->findChildren<QWidget *>())
        child->setEnabled(false);
    SSPanel3->setEnabled(false);

    // The row index is captured by value because the loop variable is gone when the signals fire.
    // The interest fields share one handler without an index, as it adds up the whole array.
    for (int i = 0; i < kPlacements; ++i) {
        const Row &row = m_rows[size_t(i)];
        connect(row.capital, &MaskEdBox::changed, this, [this, i] { capitalChange(i); });
        connect(row.rate, &MaskEdBox::changed, this, [this, i] { rateChange(i); });
        connect(row.days, &MaskEdBox::changed, this, [this, i] { daysChange(i); });
        connect(row.interest, &TextBox::changed, this, &TauxMoyenPanel::interestChange);
    }
    connect(Text10, &TextBox::changed, this, &TauxMoyenPanel::text10Change);
}

void TauxMoyenPanel::setEnabled(bool enabled) { SSPanel3->setEnabled(enabled); }

void TauxMoyenPanel::enableCapitals()
{
    for (const Row &row : m_rows) {
        row.capitalLabel->setEnabled(true);
        row.capital->setEnabled(true);
    }
}

// Stores the capital and opens the rate of the same row; the interest itself waits for daysChange.
// A capital outside the money range returns before the rate is opened.
void TauxMoyenPanel::capitalChange(int i)
{
    const Row &row = m_rows[size_t(i)];
    if (!withinMoneyRange([&] { placementCapital[size_t(i)] = row.capital->amount(); }))
        return;
    row.rateLabel->setEnabled(true);
    row.rate->setEnabled(true);
}

void TauxMoyenPanel::rateChange(int i)
{
    const Row &row = m_rows[size_t(i)];
    placementRate[size_t(i)] = row.rate->amountReading();
    row.daysLabel->setEnabled(true);
    row.days->setEnabled(true);
}

void TauxMoyenPanel::daysChange(int i)
{
    const size_t at = size_t(i);
    const Row &row = m_rows[at];
    placementDays[at] = row.days->amountReading();
    // The finance:: prefix is needed: inside the class the plain name means the member array,
    // which hides the function. The function gets the placement's number, 1 to 5, not its index.
    if (!withinMoneyRange([&] {
            Worked<Money> interest =
                finance::placementInterest({placementCapital[at], placementRate[at], placementDays[at]}, i + 1);
            placementInterest[at] = interest.value;
            m_interestWorking[at] = std::move(interest.working);
        }))
        return;
    row.interestLabel->setEnabled(true);
    // Comes after the array is updated, because interestChange adds up the array and does not read
    // this text.
    row.interest->write(formatMoney(placementInterest[at], QStringLiteral("#,##0.00 F")));
}

void TauxMoyenPanel::interestChange()
{
    if (!withinMoneyRange([&] {
            Worked<Money> total = finance::totalInterest(placementInterest);
            totalInterest = total.value;
            m_totalWorking = std::move(total.working);
        }))
        return;
    Label64->setEnabled(true);
    Text10->write(formatMoney(totalInterest, QStringLiteral("#,##0.00 F")));
}

void TauxMoyenPanel::text10Change()
{
    std::array<Placement, kPlacements> placements;
    for (size_t i = 0; i < placements.size(); ++i)
        placements[i] = {placementCapital[i], placementRate[i], placementDays[i]};
    const Worked<std::optional<double>> rate = finance::averageRate(placements);
    averageRate = rate.value.value_or(0);
    Label65->setEnabled(true);
    // Without an average the field is left blank while averageRate holds 0, so a missing rate is
    // not shown as 0 %.
    Text11->write(rate.value ? formatNumber(averageRate, QStringLiteral("#0.00")) + QStringLiteral(" %") : QString());

    // Starts again from an empty working under the average's title, so repeated changes do not
    // pile up. The parts follow in order of dependency: interests, total, average.
    m_working = Working{rate.working.title, {}};
    for (const Working &interest : m_interestWorking)
        m_working.append(interest);
    m_working.append(m_totalWorking);
    m_working.append(rate.working);
    m_window.setWorking(m_working);
}

} // namespace kalmora::finance
