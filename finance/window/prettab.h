// Tab "Prêt": a loan repaid by equal monthly payments. The amount, the years,
// the rate and the date of the first period are given through input boxes
// opened by clicking labels; the button shows the repayment table.
#pragma once

#include "common/core/money.h"

#include <QDate>
#include <QObject>

class QPushButton;
class QWidget;

namespace kalmora {
class ClickLabel;
class TableGrid;
}

namespace kalmora::finance {

class PretTab : public QObject {
    Q_OBJECT
public:
    explicit PretTab(QWidget *page);

    void label2Click();
    void label23Click();
    void label25Click();
    void label26Click();
    void label27Click();
    void ssCommand1Click();

private:
    void createControls(QWidget *frame);
    // False when `answer` was not `read`; unless it is empty (cancelled),
    // the warning box shows `warning`, which names the format expected.
    static bool readable(const QString &answer, bool read, const QString &warning);
    // Empties the payment, the total and the cost.
    void clearResults();

    // The tab's own values, zero until set.
    Money loanAmount;
    double loanYears = 0, loanMonths = 0;
    double loanRatePercent = 0, loanRate = 0, loanMonthlyRate = 0;
    QDate entryDate;
    Money monthlyPayment, totalRepaid, loanCost;

    ClickLabel *Label2;
    ClickLabel *Label23;
    ClickLabel *Label25;
    ClickLabel *Label26;
    ClickLabel *Label27;
    ClickLabel *Label28;
    ClickLabel *Label29;
    ClickLabel *Label39;
    ClickLabel *Label36;
    ClickLabel *Label35;
    ClickLabel *Label33;
    ClickLabel *Label34;
    ClickLabel *Label38;
    QPushButton *SSCommand1;
    TableGrid *Grid3;
};

// Blanks the loan table below its heading row: single spaces down column 0
// and along row 1, then one empty text over the rest. The headings, the row
// count and the visibility stay.
void clearLoanGrid(TableGrid &grid);

} // namespace kalmora::finance
