// Tab "Equivalence d'effets": up to five bills replaced by one settlement at
// a common due date. Bills 1 and 2 fall due before that date and gain
// interest up to it; bills 3 to 5 fall due after it and are discounted.
#pragma once

#include "commondate.h"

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
    void createBills(QWidget *page);
    void createResults(QWidget *page);
    bool daysMissing(int bill) const;
    void writeTotal(Money &total, const std::array<Money, kBillCount> &values, TextBox *field);

    Bancaire &m_window;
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
