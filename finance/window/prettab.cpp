/*
 * Runs a loan form whose figures come one at a time from input boxes, then computes and lays out
 * the repayment table. Each accepted answer is stored in a field, shown in its label, and enables
 * the next step: amount, years, rate, date, then the button. The button passes the stored values
 * to the loan calculations, fills the result labels and the grid, and keeps the rows, rate and
 * payment it used, so that selecting a month can show that month's working. Giving a new amount
 * blanks the table and restarts the chain.
 */
#include "finance/window/prettab.h"

#include "finance/calc/entrydate.h"
#include "finance/window/financecontrols.h"
#include "finance/calc/loan.h"

#include "app/frame/calcwindow.h"
#include "common/ui/fields.h"
#include "common/core/currency.h"
#include "common/core/format.h"
#include "common/ui/guarded.h"
#include "common/ui/messages.h"
#include "common/core/readers.h"
#include "common/ui/tablegrid.h"
#include "common/ui/widgets.h"

#include <QGroupBox>
#include <QPushButton>

namespace kalmora::finance {

namespace {

// Width of column 0 before the first table.
constexpr int kDateColumnTwips = 1200;
// The largest first answer taken: fourteen digits before the decimal comma.
const Money kLargestAmount = Money::fromRaw(99'999'999'999'999 * 10'000LL);

// The warnings for an answer that cannot be read, each with the format its
// input box asks for.
const QString kUnreadableAmount = QStringLiteral("Vous devez taper un montant en chiffres. Format : 9999999999,99.");
const QString kUnreadableYears = QStringLiteral("Vous devez taper un nombre d'années en chiffres. Format : 1 à 99.");
const QString kUnreadableRate = QStringLiteral("Vous devez taper un taux en chiffres. Format : 1,00 à 99,99.");
const QString kUnreadableDate = QStringLiteral(
    "Vous devez taper une date qui existe. Format : 1/1/96 ou 01/01/1996 ou 01 janvier 1996.");

// The index is the column number, so this order has to match the amounts array and the date and
// month columns in writeLoanTable.
const QString kHeadings[6] = {QStringLiteral("Périodes"), QStringLiteral(" Bases"), QStringLiteral(" Intérêts"),
                              QStringLiteral(" Amortissements"), QStringLiteral(" Capitaux"),
                              QStringLiteral("Mois")};

void colour(QWidget *label, const QColor &text)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
}

// The amount of a "Currency" text, its money sign left out; no value when empty.
std::optional<Money> currencyAmount(const QString &text)
{
    return regionalReadMoney(amountWithoutSign(text).value_or(text));
}

// The last line of the prompts asking for the loan amount, in the chosen
// currency.
QString largestAmountLine()
{
    return QStringLiteral("Résultat : 9 999 999 999,99 %1.").arg(currencySign());
}

// Shows the grid and writes the table into it: the headings, then a row per
// month from column 0 to column 5. Column 0 is as wide as 1.3 times its last
// date, column 5 twice its last month number.
void writeLoanTable(TableGrid &grid, const std::vector<LoanRow> &rows)
{
    startTable(grid);
    using Align = TableGrid::Align;
    grid.setColAlignment(0, Align::Centre);
    grid.setColAlignment(5, Align::Centre);
    for (int c = 1; c <= 4; ++c)
        grid.setColAlignment(c, Align::Right);
    for (int c = 0; c < 6; ++c) {
        grid.setCol(c);
        grid.setText(kHeadings[c]);
    }
    // Column 0 still has the width of the previous table here, as the loop below resets it only
    // later. With a grid of 9735 and column 0 at 1200, this gives (9735 - 1200 - 255) / 4.5 =
    // 1840; four such columns take 7360 and leave 920 for column 5.
    const int amountWidth = roundToLong((grid.widthTwips() - grid.colWidth(0) - 255) / 4.5);
    for (int c = 1; c <= 4; ++c)
        grid.setColWidth(c, amountWidth);
    grid.setRowCount(int(rows.size()) + 1);

    for (int k = 0; k < int(rows.size()); ++k) {
        const LoanRow &row = rows.at(size_t(k));
        grid.setRow(k + 1);
        grid.setCol(0);
        const QString date = formatDate(row.date, QStringLiteral("dd/mm/yy"));
        grid.setText(date);
        grid.setColWidth(0, roundToLong(1.3 * grid.textWidthTwips(date)));
        const Money amounts[4] = {row.base, row.interest, row.amortisation, row.remaining};
        for (int c = 1; c <= 4; ++c) {
            grid.setCol(c);
            grid.setText(formatMoney(amounts[c - 1]));
        }
        grid.setCol(5);
        const QString month = formatNumber(row.month, QStringLiteral("#,#0#"));
        grid.setText(month);
        grid.setColWidth(5, roundToLong(2.0 * grid.textWidthTwips(month)));
    }
    grid.releaseUpdates();
}

} // namespace

// Being the parent, page destroys the tab with itself; window is held by reference and has to
// outlive the tab. createControls comes first because the loop and the connections use the
// pointers it fills.
PretTab::PretTab(CalcWindow &window, QWidget *page) : QObject(page), m_window(window)
{
    createControls(frame(page, "Frame4", QStringLiteral(" Prêt linéaire "), 480, 540, 9975, 6855));

    for (ClickLabel *prompt : {Label2, Label23, Label25, Label26, Label27})
        prompt->setClickable(true);
    connect(Label2, &ClickLabel::clicked, this, &PretTab::label2Click);
    connect(Label23, &ClickLabel::clicked, this, &PretTab::label23Click);
    connect(Label25, &ClickLabel::clicked, this, &PretTab::label25Click);
    connect(Label26, &ClickLabel::clicked, this, &PretTab::label26Click);
    connect(Label27, &ClickLabel::clicked, this, &PretTab::label27Click);
    connect(SSCommand1, &QPushButton::clicked, this, &PretTab::ssCommand1Click);
    connect(Grid3, &TableGrid::currentCellChanged, this, &PretTab::grid3CurrentCellChanged);
}

void PretTab::createControls(QWidget *f)
{
    Label2 = label(f, "Label2", QStringLiteral("Veuillez cliquer ici pour entrer le montant de l'emprunt."), 240,
                   360, 2415, 975, true);
    Label23 = label(f, "Label23", QStringLiteral("Veuillez cliquer ici pour donner le nombre d'années retenues."),
                    3000, 360, 2295, 975, true);
    // Wider than drawn, so that the prompt reads in two lines above its value
    // instead of running under it.
    Label25 = label(f, "Label25", QStringLiteral("Veuillez cliquer ici pour entrer le taux effectif."), 5400, 360,
                    2175, 975, true);
    Label26 = label(f, "Label26", QStringLiteral("Veuillez cliquer ici pour donner la date d'entrée."), 7680, 360,
                    2055, 975, true);
    // The prompt boxes reach from 360 down to 1335 and the values are placed at 960 inside them,
    // so the text is held at the top to stay clear of the values.
    for (ClickLabel *prompt : {Label2, Label23, Label25, Label26})
        prompt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label27 = label(f, "Label27", QString(), 360, 960, 2055, 255, true);
    Label27->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label28 = label(f, "Label28", QString(), 3720, 960, 735, 255, true);
    Label28->setAlignment(Qt::AlignCenter);
    Label29 = label(f, "Label29", QString(), 6120, 960, 735, 255, true);
    Label39 = label(f, "Label39", QString(), 7920, 960, 1575, 255, true);
    Label39->setAlignment(Qt::AlignCenter);
    for (ClickLabel *value : {Label27, Label28, Label29, Label39})
        fillBackground(value, Qt::white);

    // One label carries both captions, with a gap where Label36 sits and room at its end for
    // Label35. Those two are created after it because Qt stacks later siblings on top; created
    // earlier, they would lie beneath it.
    auto *captions = new SpacedCaption(
        QStringLiteral(" Nombre de mois :                             Taux mensuel :           "), f, Qt::AlignRight);
    place(captions, QStringLiteral("Label32"), 2880, 1440, 4335, 255);
    captions->setAlignment(Qt::AlignCenter);
    Label36 = label(f, "Label36", QString(), 4320, 1440, 615, 255);
    Label35 = label(f, "Label35", QString(), 6720, 1440, 615, 255);
    // Each caption ends a space before the value it names, whatever the
    // width of the spaces between them in the font.
    captions->setSpans([captions, months = Label36, rate = Label35] {
        // The lambda captures the widgets, not their positions, so it measures them as they stand
        // when it runs. In design units the first span ends at 4320 - 2880 = 1440 less a space;
        // the second goes from about 4935 - 2880 = 2055 to 6720 - 2880 = 3840 less a space.
        const int space = captions->fontMetrics().horizontalAdvance(u' ');
        return QVector<SpacedCaption::Span>{{0, months->x() - captions->x() - space},
                                            {months->geometry().right() - captions->x(),
                                             rate->x() - captions->x() - space}};
    });

    label(f, "Label30", QStringLiteral("Valeur :"), 240, 2040, 585, 255);
    Label33 = label(f, "Label33", QString(), 840, 2040, 2055, 255, true);
    label(f, "Label31", QStringLiteral("Mensualité :"), 1440, 2520, 945, 255);
    Label34 = label(f, "Label34", QString(), 2400, 2520, 1815, 255, true);
    for (ClickLabel *value : {Label33, Label34}) {
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        colour(value, Qt::white);
        fillBackground(value, QColor(0, 0, 128));
    }
    auto *costCaption = label(f, "Label37", QStringLiteral("Intérêts && amortissements :"), 4920, 2040, 2415, 735, true);
    costCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label38 = label(f, "Label38", QString(), 5160, 2400, 1935, 255, true);
    Label38->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    colour(Label38, Qt::red);
    fillBackground(Label38, Qt::white);
    SSCommand1 = commandButton(f, "SSCommand1", QStringLiteral("Afficher le tableau"), 7920, 2040, 1575, 735);

    // The upper band's frame.
    line(f, "Line9(2)", Qt::black, 120, 1800, 9855, 1800);
    line(f, "Line9(3)", Qt::black, 9855, 120, 9855, 2880);
    line(f, "Line9(4)", Qt::black, 120, 2880, 9855, 2880);
    line(f, "Line9(5)", QColor(128, 128, 128), 120, 120, 9855, 120);
    line(f, "Line9(6)", QColor(128, 128, 128), 120, 120, 120, 2880);
    line(f, "Line11(2)", QColor(128, 128, 128), 4800, 1800, 4800, 2880);

    kalmora::frame(f, "SSFrame1", QStringLiteral(" Tableau du prêt "), 120, 2925, 9735, 330)
        ->setAlignment(Qt::AlignHCenter);
    Grid3 = new TableGrid(2, 6, 1, 0, f);
    place(Grid3, QStringLiteral("Grid3"), 120, 3240, 9735, 3375);
    Grid3->setColWidth(0, kDateColumnTwips);
    Grid3->hide();

    // Only the amount prompt is live at first. The rest are enabled one after another, so that no
    // table is computed from fields still at their zero or null starting values.
    for (QWidget *w : std::initializer_list<QWidget *>{Label23, Label25, Label26, SSCommand1})
        w->setEnabled(false);
}

// An answer that cannot be read changes nothing: the warning box says what
// is expected. An empty answer is the Cancel button's, and says nothing.
bool PretTab::readable(const QString &answer, bool read, const QString &warning)
{
    // The caller says whether the answer could be read, so one check serves amounts, numbers and
    // dates. Text such as "abc" brings up the warning; spaces alone count as empty and return
    // false in silence.
    if (!read && !answer.trimmed().isEmpty())
        messageBox(warning, IconCritical, kWarningTitle);
    return read;
}

// A first answer that reads as a number but falls outside the limits gets an error box and a
// second input box. An answer that cannot be read ends the call with the former amount and table
// still in place.
void PretTab::label2Click()
{
    messageBox(QStringLiteral("Veuillez taper un nombre supérieur à 0 et inférieur à 15 chiffres avant la décimale."),
               IconCritical, kWarningTitle);
    QString answer = inputBox(joinLines(
        {QStringLiteral("Tapez le montant de l'emprunt. Format : 9999999999,99."), QString(),
         QStringLiteral("N'OMETTEZ PAS LA VIRGULE."), QStringLiteral("Nombre rond, pas de virgule."), QString(),
         largestAmountLine()}));
    std::optional<Money> amount = answerReadMoney(answer);
    const bool beyondMoney = !amount && answerRead(answer);   // a number, too large for a money value
    if (!beyondMoney && !readable(answer, amount.has_value(), kUnreadableAmount))
        return;
    // beyondMoney is tested first because amount is then empty and must not be dereferenced. Zero,
    // negative amounts and anything above 99 999 999 999 999 go to the second prompt; that limit
    // itself is accepted. Its raw value, 10 000 times as large, still fits a 64-bit integer.
    if (beyondMoney || *amount <= Money() || *amount > kLargestAmount) {
        messageBox(QStringLiteral("Vous devez taper un nombre supérieur à 0 et inférieur à 15 chiffres avant la "
                                  "décimale."),
                   IconCritical, kErrorTitle);
        answer = inputBox(joinLines({QStringLiteral("Tapez le montant de l'emprunt. Format : 9999999999,99."),
                                     QStringLiteral("N'omettez pas la virgule."),
                                     largestAmountLine()}));
        amount = answerReadMoney(answer);
        if (!readable(answer, amount.has_value(), kUnreadableAmount))
            return;
    }
    loanAmount = *amount;
    Label27->setText(formatMoney(loanAmount));
    Label23->setEnabled(true);
    SSCommand1->setEnabled(false);
    // A blanked grid keeps its row count, so the stored rows have to be dropped along with it:
    // otherwise selecting a blank line would still show the working of the old month.
    clearLoanGrid(*Grid3);
    clearResults();   // they belonged to the table just blanked
}

void PretTab::label23Click()
{
    const QString answer = inputBox(QStringLiteral(
        "Veuillez tapez le nombre d'années retenues. Format : 1 à 99. Résultat : 1 ans à 99 ans."));
    const std::optional<double> years = answerRead(answer);
    if (!readable(answer, years.has_value(), kUnreadableYears))
        return;
    // Beyond the stated format the months and their caption make no sense
    // (and would not fit it): the box says so and nothing changes.
    if (!(*years >= 0 && *years <= kMaxLoanMonths / 12)) {
        messageBox(QStringLiteral("Vous devez taper un nombre d'années positif, 99 au plus."), IconCritical,
                   kErrorTitle);
        return;
    }
    loanYears = *years;
    Label28->setText(formatNumber(loanYears, QStringLiteral("## ans")));
    // The finance:: prefix is needed: inside the class the plain name means the member loanMonths,
    // which hides the function. finance::loanMonthlyRate is qualified for the same reason.
    const LoanMonths months = finance::loanMonths(loanYears);
    loanMonths = months.months;
    Label36->setText(formatNumber(loanMonths, kLoanMonthsPattern));
    m_window.setWorking(months.working);
    Label25->setEnabled(true);
}

void PretTab::label25Click()
{
    const QString answer = inputBox(QStringLiteral(
        "Veuillez tapez le taux effectif. Format : 1,00 à 99,99. Résultat : 1,00 % à 99,99 %."));
    const std::optional<double> percent = answerRead(answer);
    if (!readable(answer, percent.has_value(), kUnreadableRate))
        return;
    // Written as the negation of the accepted range, as in label23Click, so that a value for which
    // every comparison is false, such as NaN, is refused too. 0 is taken and 100 is not.
    if (!(*percent >= 0 && *percent < 100)) {
        messageBox(QStringLiteral("Vous devez taper un taux positif, 99,99 % au plus."), IconCritical, kErrorTitle);
        return;
    }
    loanRatePercent = *percent;
    // The rate is kept as typed for the title block and as a fraction for the calculations: an
    // answer of 6 gives loanRatePercent 6 and loanRate 0.06. The payment and the rows are computed
    // from this annual rate; the monthly one is only displayed.
    loanRate = loanRatePercent / 100;
    Label29->setText(formatNumber(loanRate, kLoanRatePattern));
    const LoanMonthlyRate monthly = finance::loanMonthlyRate(loanRate);
    loanMonthlyRate = monthly.monthly;
    Label35->setText(formatNumber(loanMonthlyRate, kLoanRatePattern));
    m_window.setWorking(monthly.working);
    Label26->setEnabled(true);
}

void PretTab::label26Click()
{
    const QString answer = inputBox(
        QStringLiteral("Veuillez tapez la date d'entrée. Format : 1/1/96 ou 01/01/1996 ou 01 janvier 1996. "
                       "Résultat : 01 janvier 1996."));
    const std::optional<QDate> date = readDate(answer);
    if (!readable(answer, date.has_value(), kUnreadableDate))
        return;
    entryDate = *date;
    Label39->setText(formatDate(entryDate, QStringLiteral("dd mmmm yyyy")));
    SSCommand1->setEnabled(true);
}

// Sets loanAmount to the amount as displayed, so the next calculation starts from the figure on
// screen. While the label is empty nothing is read and loanAmount stays as it is.
void PretTab::label27Click()
{
    if (const std::optional<Money> amount = currencyAmount(Label27->text()))
        loanAmount = *amount;
}

void PretTab::ssCommand1Click()
{
    std::optional<LoanPayment> payment;
    std::vector<LoanRow> rows;
    // Both calculations run inside the range check, since a payment may fit in Money while a row
    // computed from it does not. In that case payment is set and fits is false, which is why the
    // test below looks at both.
    const bool fits = withinMoneyRange([&] {
        payment = loanPayment(loanAmount, loanRate, loanMonths);
        if (payment)
            rows = loanRows(loanAmount, loanRate, *payment, int(loanMonths), entryDate);
    });
    if (!payment || !fits) {
        // No payment for these months and rate, or one too large: no results
        // and no table.
        clearResults();
        // The grid needs no blanking here: showing a table disables the button, and the way back
        // to it goes through label2Click, which has already blanked the grid.
        return;
    }
    monthlyPayment = payment->payment;
    totalRepaid = payment->totalRepaid;
    loanCost = payment->cost;
    Label34->setText(formatMoney(monthlyPayment));
    Label33->setText(formatMoney(totalRepaid));
    Label38->setText(formatMoney(loanCost));
    // The rows are written out before std::move hands them to shownRows. shownPayment is still
    // empty meanwhile, so a cell change raised by the writing publishes no working.
    writeLoanTable(*Grid3, rows);
    Grid3->setTitleBlock(QStringLiteral("Tableau de remboursement du prêt"),
                         {{QStringLiteral("Montant emprunté"), formatMoney(loanAmount)},
                          {QStringLiteral("Taux annuel"), formatNumber(loanRatePercent, QStringLiteral("0.00")) + QStringLiteral(" %")},
                          {QStringLiteral("Durée"), formatNumber(loanMonths, QStringLiteral("0")) + QStringLiteral(" mois")},
                          {QStringLiteral("Première échéance"), formatDate(entryDate, QStringLiteral("dd/mm/yyyy"))},
                          {QStringLiteral("Mensualité"), formatMoney(monthlyPayment)},
                          {QStringLiteral("Coût total du crédit"), formatMoney(loanCost)}});
    // A copy of the rate used for this table, so that the working of its rows does not follow a
    // rate typed afterwards.
    shownRate = loanRate;
    shownRows = std::move(rows);
    shownPayment = std::move(payment);
    m_window.setWorking(shownPayment->working);
    // Before its button is disabled, which would hand the focus on along the
    // chain: the grid takes it, so that Ctrl+C copies the table at once.
    Grid3->setFocus(Qt::OtherFocusReason);
    for (QWidget *w : std::initializer_list<QWidget *>{Label23, Label25, Label26, SSCommand1})
        w->setEnabled(false);
}

void PretTab::clearResults()
{
    // The labels, the stored rows and the window's working go together, so that no working
    // outlives its figures. monthlyPayment, totalRepaid and loanCost keep their last values until
    // the button computes new ones.
    for (ClickLabel *result : {Label34, Label33, Label38})
        result->clear();
    shownPayment.reset();
    shownRows.clear();
    m_window.setWorking({});
}

// The month made current shows its working; the heading row and a blanked
// table have none.
void PretTab::grid3CurrentCellChanged(int row, int)
{
    // Grid row 1 is shownRows[0], and row 0 gives index -1, which the test refuses. shownPayment
    // is checked first because it is dereferenced for the working.
    const int index = row - 1;
    if (shownPayment && index >= 0 && index < int(shownRows.size()))
        m_window.setWorking(loanRowWorking(shownRows.at(size_t(index)), shownRate, *shownPayment));
}

void clearLoanGrid(TableGrid &grid) { blankTable(grid, 1, 0); }

} // namespace kalmora::finance
