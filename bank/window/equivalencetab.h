// Tab "Equivalence d'effets": up to five bills replaced by one settlement at
// a common due date. Bills 1 and 2 fall due before that date and gain
// interest up to it; bills 3 to 5 fall due after it and are discounted.
#pragma once

#include "bank/calc/commondate.h"

#include <QObject>
#include <array>

class QWidget;

namespace kalmora {
class ClickLabel;
class MaskEdBox;
class TextBox;
}

namespace kalmora::bank {

class Bancaire;

class EquivalenceTab : public QObject {
    Q_OBJECT
public:
    EquivalenceTab(Bancaire &window, QWidget *page);

    // MaskEdBox5 to MaskEdBox9: the amount of bill 1 to 5 changed.
    void billAmountChange(int bill);
    // Text14, Text16, Text18, Text20, Text22: the days of bill 1 to 5 changed.
    void billDaysChange(int bill);
    void label21Click();
    void text23Change();
    void maskEdBox10Change();
    void text25Change(int index);
    void text26Change(int index);

private:
    Bancaire &m_window;
    // Index 0 holds bill 1 (billAmount1, ...).
    std::array<Money, kBillCount> billAmount{};
    std::array<double, kBillCount> billDays{};
    Money billTotal;
    double commonRate = 0;
    std::array<Money, kBillCount> billDiscount{};
    std::array<Money, kBillCount> billValue{};
    Money discountTotal, settlementAmount;

    void createBills(QWidget *page);
    void createResults(QWidget *page);
    bool daysMissing(int bill) const;
    using Sum = BillsSum (*)(const std::array<Money, kBillCount> &);
    void writeTotal(Sum sum, const std::array<Money, kBillCount> &values, Money &total, Working &working,
                    TextBox *field);

    // The working of the last rate typed: each bill's, then the two totals
    // as their fields were last written.
    std::array<Working, kBillCount> billWorking;
    Working discountTotalWorking, settlementAmountWorking;

    std::array<MaskEdBox *, kBillCount> m_amounts{};   // MaskEdBox5 to MaskEdBox9
    std::array<TextBox *, kBillCount> m_days{};        // Text14, Text16, ..., Text22
    ClickLabel *Label21;
    TextBox *Text23;
    ClickLabel *Label22;
    MaskEdBox *MaskEdBox10;
    std::array<TextBox *, kBillCount> Text25{};
    std::array<TextBox *, kBillCount> Text26{};
    TextBox *Text27;
    TextBox *Text28;
};

} // namespace kalmora::bank
