/*
 * Replaces five bills by one settlement at a common date, from entry to totals. The amounts and
 * days are stored as they are typed, with warnings when one of the pair is missing. A click on the
 * total label fills Text23, whose change reveals the rate, and entering the rate values all the
 * bills. Writing those values triggers the two totals through the fields' own change signals. The
 * working of each step is kept so that the window can show the whole computation.
 */
#include "bank/window/equivalencetab.h"
#include "bank/window/bancairewindow.h"
#include "bank/window/banner.h"
#include "common/ui/guarded.h"

#include "common/ui/fields.h"
#include "common/core/format.h"
#include "common/ui/maskedbox.h"
#include "common/ui/messages.h"
#include "common/core/readers.h"
#include "common/ui/widgets.h"

namespace kalmora::bank {

namespace {

// Bill rows run from 1260 to 2820 for index 4, which leaves room for the total at 3360; the result
// rows start below it at 4380.
constexpr int billTop(int index) { return 1260 + index * 390; }
constexpr int resultTop(int index) { return 4380 + index * 390; }

// Gives names such as "Label17(0)", with the index counted from 0.
QString indexed(const char *name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

} // namespace

EquivalenceTab::EquivalenceTab(Bancaire &window, QWidget *page) : QObject(page), m_window(window)
{
    banner(page, "Label15(3)");
    ClickLabel *explanation = label(page, "Label37",
        QStringLiteral("Les effets 1 && 2 sont datés avant l'échéance commune, les autres effets (3, 4, 5) après."),
        120, 870, 11295, 255);
    explanation->setAlignment(Qt::AlignCenter);
    fillBackground(explanation, Qt::white);
    createBills(page);
    createResults(page);

    // The bill handlers take a number from 1, as shown in the messages, while the Text25 and
    // Text26 handlers take the index from 0. Each lambda copies k, so it keeps its own bill after
    // the loop ends.
    for (int k = 0; k < kBillCount; ++k) {
        connect(m_amounts[k], &MaskEdBox::changed, this, [this, k] { billAmountChange(k + 1); });
        connect(m_days[k], &TextBox::changed, this, [this, k] { billDaysChange(k + 1); });
        connect(Text25[k], &TextBox::changed, this, [this, k] { text25Change(k); });
        connect(Text26[k], &TextBox::changed, this, [this, k] { text26Change(k); });
    }
    Label21->setClickable(true);
    connect(Label21, &ClickLabel::clicked, this, &EquivalenceTab::label21Click);
    connect(Text23, &TextBox::changed, this, &EquivalenceTab::text23Change);
    connect(MaskEdBox10, &MaskEdBox::changed, this, &EquivalenceTab::maskEdBox10Change);
}

void EquivalenceTab::createBills(QWidget *page)
{
    // The signs follow the due dates: plus for bills 1 and 2, which gain interest, minus for bills
    // 3 to 5, which are discounted.
    static const char *const signs[kBillCount] = {"+", "+", "-", "-", "-"};
    for (int k = 0; k < kBillCount; ++k) {
        const int top = billTop(k);
        label(page, indexed("Label17", k),
              QStringLiteral("Veuillez entrer le montant de l'effet %1 (%2).").arg(k + 1).arg(QLatin1String(signs[k])),
              120, top + 15, 4260, 255);
        m_amounts[k] = maskedBox(page, QStringLiteral("MaskEdBox%1").arg(5 + k), QStringLiteral(" ### ### ###,## F"),
                                 4440, top, 1740, 285);
        label(page, indexed("Label19", k), QStringLiteral("Veuillez entrer le nombre de jours."), 6300, top + 15, 3300,
              255);
        // The numbers go up by two: k = 0 gives Text14 and k = 4 gives Text22.
        m_days[k] = textBox(page, QStringLiteral("Text%1").arg(14 + 2 * k), 9660, top, 900, 285);
        label(page, indexed("Label20", k), QStringLiteral("j."), 10620, top + 15, 255, 255);
    }

    place(new ShapeBox(page, Qt::white, false), QStringLiteral("Shape2"), 120, 3300, 4500, 420);
    Label21 = label(page, "Label21", QStringLiteral("Veuillez cliquer ici pour le total des effets."), 240, 3375, 4260,
                    270);
    Text23 = textBox(page, "Text23", 4800, 3360, 1800, 285);

    Label22 = label(page, "Label22", QStringLiteral("Veuillez entrer le taux réel d'escompte."), 6840, 3375, 3600, 255);
    MaskEdBox10 = maskedBox(page, "MaskEdBox10", QStringLiteral("##,## %"), 10500, 3360, 900, 285);
    // The rate stays hidden until the total of the bills has been written.
    Label22->hide();
    MaskEdBox10->hide();
}

void EquivalenceTab::createResults(QWidget *page)
{
    place(new ShapeBox(page, Qt::white, false), QStringLiteral("Shape1"), 120, 4260, 11295, 2820);
    for (int k = 0; k < kBillCount; ++k) {
        const int top = resultTop(k);
        label(page, indexed("Label24", k), QStringLiteral("Montant escompte %1 :").arg(k + 1), 360, top + 15, 2100, 255);
        Text25[k] = textBox(page, indexed("Text25", k), 2520, top, 1900, 285);
        label(page, indexed("Label25", k), QStringLiteral("Valeur actuelle :"), 4800, top + 15, 2800, 255);
        Text26[k] = textBox(page, indexed("Text26", k), 7680, top, 1900, 285);
        Text25[k]->setEnabled(false);
        Text26[k]->setEnabled(false);
    }
    // The totals row is at 4380 + 5 * 390 + 180 = 6510, set apart from the last bill by the extra
    // 180.
    const int totals = resultTop(kBillCount) + 180;
    label(page, "Label26", QStringLiteral("Total :"), 360, totals + 15, 2100, 255);
    Text27 = textBox(page, "Text27", 2520, totals, 1900, 285);
    label(page, "Label27", QStringLiteral("Règlement, échéance commune :"), 4800, totals + 15, 2800, 255);
    Text28 = textBox(page, "Text28", 7680, totals, 1900, 285);
    Text27->setEnabled(false);
    Text28->setEnabled(false);
}

// A bill's days are missing when its amount is given (a digit typed) and
// its days field is empty.
bool EquivalenceTab::daysMissing(int bill) const
{
    // Bills are numbered from 1 and the arrays from 0, so a bill number of 0 must not be passed.
    return m_amounts[bill - 1]->hasDigits() && m_days[bill - 1]->text().isEmpty();
}

void EquivalenceTab::billAmountChange(int bill)
{
    if (!withinMoneyRange([&] { billAmount[bill - 1] = m_amounts[bill - 1]->amount(); }))
        return;
    // Entering bill 3 checks that bill 2 has its days. Bill 1 has no predecessor, and the test on
    // the number keeps the index from going below 0.
    if (bill > 1 && daysMissing(bill - 1))
        errorBox(QStringLiteral("Vous devez entrer le nombre de jours de l'effet %1.").arg(bill - 1));
}

void EquivalenceTab::billDaysChange(int bill)
{
    // The days are stored before the check, so the message about a missing amount does not reject
    // them.
    billDays[bill - 1] = lenientRead(m_days[bill - 1]->text());
    if (!m_days[bill - 1]->text().isEmpty() && !m_amounts[bill - 1]->hasDigits())
        errorBox(QStringLiteral("Vous devez entrer le montant de l'effet %1.").arg(bill));
}

void EquivalenceTab::label21Click()
{
    Text23->setEnabled(true);
    BillsSum total;
    // The sum is held in a local first, so an overflow keeps the previous total, working and text.
    // The function needs its namespace because the member billTotal hides it.
    if (!withinMoneyRange([&] { total = bank::billTotal(billAmount); }))
        return;
    billTotal = total.value;
    m_window.setWorking(total.working);
    // This write runs text23Change, which brings up the rate field.
    Text23->write(formatMoney(billTotal));
}

void EquivalenceTab::text23Change()
{
    // Bill 5 has no following bill whose entry would check its days, so they are checked here. The
    // rate is shown even after the message.
    if (daysMissing(kBillCount))
        errorBox(QStringLiteral("Vous devez entrer le nombre de jours de l'effet 5."));
    Label22->show();
    MaskEdBox10->show();
}

// Every bill is valued first, so that a bill beyond what money holds leaves
// all the results as they were.
void EquivalenceTab::maskEdBox10Change()
{
    commonRate = MaskEdBox10->amountReading();
    std::array<Bill, kBillCount> bills;
    for (int k = 0; k < kBillCount; ++k)
        bills[k] = {billAmount[k], billDays[k]};
    std::array<BillAtCommonDate, kBillCount> valued;
    if (!withinMoneyRange([&] { valued = billsAtCommonDate(bills, commonRate); }))
        return;
    // The arrays are filled before the writes because text25Change and text26Change sum them
    // straight away. During the loop those totals mix new and previous bills; they are complete
    // once the last changed bill is written.
    for (int k = 0; k < kBillCount; ++k) {
        billValue[k] = valued[k].value;
        billDiscount[k] = valued[k].difference;
        billWorking[k] = std::move(valued[k].working);
        Text25[k]->setEnabled(true);
        Text25[k]->write(formatMoney(billDiscount[k]));
        Text26[k]->setEnabled(true);
        Text26[k]->write(formatMoney(billValue[k]));
    }
    // The writes above ran the totals: the working ends with them.
    m_window.setWorking(bank::settlementWorking(commonRate, billWorking, discountTotalWorking, settlementAmountWorking));
}

// The index is ignored because a change in one discount calls for the sum of all of them.
void EquivalenceTab::text25Change(int)
{
    writeTotal(bank::discountTotal, billDiscount, discountTotal, discountTotalWorking, Text27);
}

void EquivalenceTab::text26Change(int)
{
    writeTotal(bank::settlementAmount, billValue, settlementAmount, settlementAmountWorking, Text28);
}

// Shared by both totals: the caller passes the summing function along with the values, the total,
// the working and the field that belong together.
void EquivalenceTab::writeTotal(Sum sum, const std::array<Money, kBillCount> &values, Money &total, Working &working,
                                TextBox *field)
{
    BillsSum result;
    // On an overflow the total, its working and the field all keep their previous contents, so
    // they still agree with one another.
    if (!withinMoneyRange([&] { result = sum(values); }))
        return;
    total = result.value;
    working = std::move(result.working);
    field->setEnabled(true);
    field->write(formatMoney(total));
}

} // namespace kalmora::bank
