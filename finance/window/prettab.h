// Tab "Prêt": a loan repaid by equal monthly payments. The amount, the years,
// the rate and the date of the first period are given through input boxes
// opened by clicking labels; the button shows the repayment table.
#pragma once

#include "finance/calc/loan.h"

#include "common/core/money.h"

#include <QDate>
#include <QObject>

#include <optional>
#include <vector>

class QPushButton;
class QWidget;

namespace kalmora {
class CalcWindow;
class ClickLabel;
class TableGrid;
}

namespace kalmora::finance {

class PretTab : public QObject {
    Q_OBJECT
public:
    PretTab(CalcWindow &window, QWidget *page);

    void label2Click();
    void label23Click();
    void label25Click();
    void label26Click();
    void label27Click();
    void ssCommand1Click();
    void grid3CurrentCellChanged(int row, int col);

private:
    void createControls(QWidget *frame);
    // False when `answer` was not `read`; unless it is empty (cancelled),
    // the warning box shows `warning`, which names the format expected.
    static bool readable(const QString &answer, bool read, const QString &warning);
    // Empties the payment, the total and the cost, and their working.
    void clearResults();

    CalcWindow &m_window;

    // The tab's own values, zero until set.
    Money loanAmount;
    double loanYears = 0, loanMonths = 0;
    double loanRatePercent = 0, loanRate = 0, loanMonthlyRate = 0;
    QDate entryDate;
    Money monthlyPayment, totalRepaid, loanCost;
    // What the table shown was laid out from, for the working of its rows;
    // no rows once it is blanked.
    std::optional<LoanPayment> shownPayment;
    double shownRate = 0;
    std::vector<LoanRow> shownRows;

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
