/*
 * Solves simple-interest questions in five modes chosen by radio buttons: the interest, the days,
 * the capital, the capital to place for an estimated value, and an average rate left to a separate
 * panel. Choosing one of the first four resets the form and opens the first box; each box's change
 * stores its figure and enables the next, and the last one computes and writes the result. In the
 * days mode that write triggers a further handler, which splits the days into years, months and
 * days. The boxes are shared, so their handlers ask the radio buttons what a figure means.
 */
#include "finance/window/simplestab.h"

#include "finance/window/financecontrols.h"
#include "finance/calc/simpleinterest.h"
#include "finance/window/tauxmoyenpanel.h"

#include "app/frame/calcwindow.h"
#include "common/ui/fields.h"
#include "common/core/format.h"
#include "common/ui/guarded.h"
#include "common/ui/maskedbox.h"
#include "common/core/readers.h"
#include "common/ui/twips.h"
#include "common/ui/widgets.h"

#include <algorithm>
#include <cmath>

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace kalmora::finance {

namespace {

const QString kCapitalPrompt = QStringLiteral("Veuillez entrer le montant du capital.");
const QString kInterestPrompt = QStringLiteral("Veuillez entrer le montant de l'intérêt.");
const QString kMoneyPattern = QStringLiteral("#,##0.00 F");

// The breakdown line "ou 1 années 1 mois 10 jours.", Label42 to Label48, in
// twips.
struct BreakdownPlace {
    int left, width;
};
constexpr int kBreakdownParts = 7;
// One entry per part, in label order. The places are minimums: layOutBreakdown starts a part
// further right or makes it wider when the texts need it.
constexpr BreakdownPlace kBreakdownPlaces[kBreakdownParts] = {{5040, 240}, {5280, 450}, {5760, 690},
                                                              {6480, 450}, {6960, 570}, {7560, 450},
                                                              {8040, 600}};
constexpr int kBreakdownTop = 2700;
constexpr int kBreakdownHeight = 255;

} // namespace

SimplesTab::SimplesTab(CalcWindow &window, QWidget *page)
    : QObject(page), m_window(window), m_options(new QButtonGroup(this))
{
    createControls(
        frame(page, "SSFrame2", QStringLiteral(" CapitaI, Intérêts, temps, valeur, taux moyen "), 720, 540, 9495, 6855));
    connectControls();
}

void SimplesTab::createControls(QWidget *f)
{
    panel(f, QStringLiteral("SSPanel2"), QString(), 1320, 360, 6735, 510);
    Option1 = optionButton(f, "Option1", QStringLiteral("Intérêts"), 1560, 540, 1200, 255);
    Option2 = optionButton(f, "Option2", QStringLiteral("Temps"), 2880, 540, 1200, 255);
    Option3 = optionButton(f, "Option3", QStringLiteral("Capital"), 4200, 540, 1200, 255);
    Option4 = optionButton(f, "Option4", QStringLiteral("Valeur"), 5520, 540, 1000, 255);
    Option5 = optionButton(f, "Option5", QStringLiteral("Taux moyen"), 6600, 540, 1400, 255);
    // A QButtonGroup is exclusive by default, so at most one option is checked and the isChecked
    // tests in the handlers cannot overlap.
    for (QRadioButton *option : {Option1, Option2, Option3, Option4, Option5})
        m_options->addButton(option);

    Label24 = prompt(f, "Label24", 360, 1080, 3255);
    MaskEdBox1 = maskedBox(f, "MaskEdBox1", QStringLiteral("# ### ### ###,## F"), 3360, 1260, 1575, 255);
    Command3 = commandButton(f, "Command3", QStringLiteral("Calcul des jours"), 6480, 1080, 1695, 375);
    Label40 = prompt(f, "Label40", 360, 1800, 2655);
    MaskEdBox2 = maskedBox(f, "MaskEdBox2", QStringLiteral("##,## %"), 2760, 1980, 735, 255);
    Label41 = prompt(f, "Label41", 360, 2520, 2895);
    // This box and MaskEdBox4 share one place, days here and an interest amount there; the option
    // handlers show one and hide the other.
    MaskEdBox3 = maskedBox(f, "MaskEdBox3", QStringLiteral("## ### j"), 3000, 2700, 735, 255);
    MaskEdBox4 = maskedBox(f, "MaskEdBox4", QStringLiteral("### ### ###,## F"), 3000, 2700, 1455, 255);
    // Each input stands over the right end of its prompt's box.
    Label24->keepClearOf(MaskEdBox1);
    Label40->keepClearOf(MaskEdBox2);
    Label41->keepClearOf(MaskEdBox3);

    // The last argument keeps the right end of the panel free for Text9: the panel ends at 4560 +
    // 4215 = 8775, the box starts at 7200, and 60 more is left before it, 1635 in all.
    SSPanel1 = panel(f, QStringLiteral("SSPanel1"), QString(), 4560, 1800, 4215, 735, Qt::AlignLeft | Qt::AlignVCenter,
                     8775 - 7200 + 60);
    Text9 = textBox(f, "Text9", 7200, 1980, 1215, 285);

    ClickLabel **parts[] = {&Label42, &Label43, &Label44, &Label45, &Label46, &Label47, &Label48};
    for (int i = 0; i < kBreakdownParts; ++i)
        *parts[i] = label(f, QStringLiteral("Label%1").arg(42 + i), QString(), kBreakdownPlaces[i].left,
                          kBreakdownTop, kBreakdownPlaces[i].width, kBreakdownHeight);
    for (ClickLabel *number : {Label43, Label45, Label47})
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A zoom puts the parts back where they were drawn, the last one last.
    Label48->installEventFilter(this);

    m_tauxMoyen = new TauxMoyenPanel(m_window, f);

    for (QWidget *w : std::initializer_list<QWidget *>{MaskEdBox1, MaskEdBox2, MaskEdBox3, MaskEdBox4, Command3})
        w->setEnabled(false);
    MaskEdBox4->hide();
    Text9->hide();
}

void SimplesTab::connectControls()
{
    connect(Option1, &QRadioButton::clicked, this, &SimplesTab::option1Click);
    connect(Option2, &QRadioButton::clicked, this, &SimplesTab::option2Click);
    connect(Option3, &QRadioButton::clicked, this, &SimplesTab::option3Click);
    connect(Option4, &QRadioButton::clicked, this, &SimplesTab::option4Click);
    connect(Option5, &QRadioButton::clicked, this, &SimplesTab::option5Click);
    connect(MaskEdBox1, &MaskEdBox::changed, this, &SimplesTab::maskEdBox1Change);
    connect(MaskEdBox2, &MaskEdBox::changed, this, &SimplesTab::maskEdBox2Change);
    connect(MaskEdBox3, &MaskEdBox::changed, this, &SimplesTab::maskEdBox3Change);
    connect(MaskEdBox4, &MaskEdBox::changed, this, &SimplesTab::maskEdBox4Change);
    connect(Text9, &TextBox::changed, this, &SimplesTab::text9Change);
    connect(Command3, &QPushButton::clicked, this, &SimplesTab::command3Click);
}

void SimplesTab::clearBreakdown()
{
    for (ClickLabel *part : {Label42, Label43, Label44, Label45, Label46, Label47, Label48})
        part->clear();
    // Laid out again because a long number may have pushed the parts away; with empty texts they
    // go back to the places in the table.
    layOutBreakdown();
}

// A number of years too long for its place (a tiny capital and rate for a
// large interest) pushes the words after it to the right rather than being
// cut; the parts keep the places they were drawn at otherwise.
void SimplesTab::layOutBreakdown()
{
    const double factor = m_window.zoom() / 100.0;
    auto scaled = [factor](int twips) { return int(std::lround(px(twips) * factor)); };
    ClickLabel *const parts[] = {Label42, Label43, Label44, Label45, Label46, Label47, Label48};
    const QFontMetrics metrics(Label42->parentWidget()->font());
    const int gap = metrics.horizontalAdvance(u' ');
    // setGeometry on Label48 sends the very events that eventFilter answers by calling this
    // method; the flag keeps it from re-entering itself.
    m_layingOut = true;
    int end = 0;
    // end is where the previous part stops, plus a space if it has text. In twips at 100 % zoom,
    // with a space of 60, "ou" gives 5040 + 240 + 60 = 5340, so Label43 starts there rather than
    // at 5280. If its number needs 900, end becomes 6300 and Label44 moves there from 5760; its
    // own 690 then sends Label45 to 7050 instead of 6480.
    for (int i = 0; i < kBreakdownParts; ++i) {
        const int left = std::max(scaled(kBreakdownPlaces[i].left), end);
        const int width = std::max(scaled(kBreakdownPlaces[i].width),
                                   metrics.horizontalAdvance(parts[i]->text()) + 2);
        parts[i]->setGeometry(left, scaled(kBreakdownTop), width, scaled(kBreakdownHeight));
        end = left + width + (parts[i]->text().isEmpty() ? 0 : gap);
    }
    m_layingOut = false;
}

bool SimplesTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Label48 && !m_layingOut && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        layOutBreakdown();
    return QObject::eventFilter(watched, event);
}

void SimplesTab::option1Click()
{
    m_tauxMoyen->setEnabled(false);
    MaskEdBox2->setEnabled(false);
    MaskEdBox4->hide();
    MaskEdBox3->show();
    MaskEdBox3->setEnabled(false);
    Label24->setText(kCapitalPrompt);
    MaskEdBox1->setEnabled(true);
    SSPanel1->clear();
    // Hidden, not emptied, so that no change of Text9 runs text9Change.
    Text9->hide();
    clearBreakdown();
    m_window.setWorking({});
}

// Works as option1Click does, but with MaskEdBox4 in place of MaskEdBox3, since the days are the
// answer here and the interest is the third figure asked for.
void SimplesTab::option2Click()
{
    m_tauxMoyen->setEnabled(false);
    MaskEdBox2->setEnabled(false);
    MaskEdBox3->hide();
    MaskEdBox3->setEnabled(false);
    MaskEdBox4->show();
    Label24->setText(kCapitalPrompt);
    MaskEdBox1->setEnabled(true);
    SSPanel1->clear();
    Text9->hide();
    clearBreakdown();
    m_window.setWorking({});
}

// Shared by the capital and value modes, which differ only in the prompt of the first box;
// maskEdBox1Change picks the field to fill from the checked option.
void SimplesTab::moneyOptionClick(const QString &caption)
{
    m_tauxMoyen->setEnabled(false);
    MaskEdBox2->setEnabled(false);
    MaskEdBox4->hide();
    MaskEdBox3->show();
    MaskEdBox3->setEnabled(false);
    Label24->setText(caption);
    MaskEdBox1->setEnabled(true);
    clearBreakdown();
    SSPanel1->clear();
    Text9->hide();
    m_window.setWorking({});
}

void SimplesTab::option3Click() { moneyOptionClick(kInterestPrompt); }

void SimplesTab::option4Click() { moneyOptionClick(QStringLiteral("Veuillez entrer la valeur estimée du capital.")); }

void SimplesTab::option5Click()
{
    Label24->clear();
    Label40->clear();
    Label41->clear();
    MaskEdBox1->setEnabled(false);
    MaskEdBox2->setEnabled(false);
    MaskEdBox3->setEnabled(false);
    MaskEdBox4->hide();
    clearBreakdown();
    SSPanel1->clear();
    Text9->hide();
    m_tauxMoyen->setEnabled(true);
    m_tauxMoyen->enableCapitals();
    // The panel's figures stay from an earlier visit: so does their working.
    m_window.setWorking(m_tauxMoyen->working());
}

void SimplesTab::maskEdBox1Change()
{
    // The first box means the capital, the interest or the estimated value, according to the
    // option. With Option5 or none checked the pointer is null and the change is ignored.
    Money *stored = Option1->isChecked() || Option2->isChecked() ? &simpleCapital
                    : Option3->isChecked()                      ? &simpleInterest
                    : Option4->isChecked()                      ? &estimatedValue
                                                                : nullptr;
    if (!stored)
        return;
    if (!withinMoneyRange([&] { *stored = MaskEdBox1->amount(); }))
        return;
    Label40->setText(QStringLiteral("Veuillez entrer le taux du placement."));
    MaskEdBox2->setEnabled(true);
}

// The third figure depends on the option: the days, for which Command3 opens the date tool, or the
// interest when the days are what is sought. With none of these four options checked the change
// does nothing.
void SimplesTab::maskEdBox2Change()
{
    if (Option1->isChecked() || Option3->isChecked() || Option4->isChecked()) {
        simpleRate = MaskEdBox2->amountReading();
        Label41->setText(QStringLiteral("Veuillez entrer le nombre de jours du placement."));
        Command3->setEnabled(true);
        MaskEdBox3->setEnabled(true);
    } else if (Option2->isChecked()) {
        simpleRate = MaskEdBox2->amountReading();
        Label41->setText(kInterestPrompt);
        MaskEdBox4->setEnabled(true);
    }
}

void SimplesTab::showResult(const QString &caption, const QString &text)
{
    SSPanel1->setText(caption);
    Text9->show();
    Text9->write(text);
}

void SimplesTab::maskEdBox3Change()
{
    if (!Option1->isChecked() && !Option3->isChecked() && !Option4->isChecked())
        return;
    simpleDays = MaskEdBox3->amountReading();
    Worked<std::optional<Money>> result;
    if (!withinMoneyRange([&] {
            if (Option1->isChecked()) {
                // The finance:: prefix is needed here and for capitalToPlace because members of
                // the same names hide the functions; capitalPlaced has no such member.
                Worked<Money> interest = finance::simpleInterest(simpleCapital, simpleRate, simpleDays);
                result = {interest.value, std::move(interest.working)};
            } else if (Option3->isChecked()) {
                result = capitalPlaced(simpleInterest, simpleRate, simpleDays);
            } else {
                result = finance::capitalToPlace(estimatedValue, simpleRate, simpleDays);
            }
        }))
        return;
    // Without a value the text is empty, and value_or below leaves the field at its last figure.
    const QString text = result.value ? formatMoney(*result.value, kMoneyPattern) : QString();
    if (Option1->isChecked()) {
        interestProduced = result.value.value_or(interestProduced);
        showResult(QStringLiteral(" L'intérêt produit est de :"), text);
    } else if (Option3->isChecked()) {
        // This is also the capital that Option1 and Option2 compute from, so a result found here
        // stands in for it until the first box changes in one of those modes.
        simpleCapital = result.value.value_or(simpleCapital);
        showResult(QStringLiteral(" Le capital placé s'élève à :"), text);
    } else {
        capitalToPlace = result.value.value_or(capitalToPlace);
        showResult(QStringLiteral(" Le capital à placer est de :"), text);
    }
    m_window.setWorking(result.working);
}

void SimplesTab::maskEdBox4Change()
{
    if (!Option2->isChecked())
        return;
    // There are two range checks: this one guards the conversion of the typed interest, the next
    // one the calculation. If the second fails the new interest is kept and the days shown before
    // stay on screen.
    if (!withinMoneyRange([&] { simpleInterest = MaskEdBox4->amount(); }))
        return;
    Worked<std::optional<double>> days;
    if (!withinMoneyRange([&] { days = placementDays(simpleCapital, simpleRate, simpleInterest); }))
        return;
    simpleDays = days.value.value_or(simpleDays);
    clearBreakdown();
    // Writing Text9 runs its change, which breaks the days down and publishes
    // this working with the breakdown's.
    m_daysWorking = std::move(days.working);
    showResult(QStringLiteral(" Nombre de jours du placement :"),
               days.value ? formatNumber(*days.value, QStringLiteral("##,###")) : QString());
}

// The days as years, months and days of 30, on the 360-day year.
void SimplesTab::text9Change()
{
    // In the other modes Text9 holds an amount of money, which must not be split as days.
    if (!Option2->isChecked())
        return;
    const std::optional<double> days = regionalRead(Text9->text());
    if (!days) {
        clearBreakdown();   // no days shown (0 days show as an empty text)
        m_window.setWorking(m_daysWorking);
        return;
    }
    // The days were read back from the text, so the breakdown matches the figure on screen. With
    // 400 days, 360 make one year, 30 of the other 40 make one month and 10 are left, giving "ou 1
    // année 1 mois 10 jours."
    const DaysBreakdown parts = breakDownDays(*days);
    Label42->setText(QStringLiteral("ou"));
    Label44->setText(parts.plural ? QStringLiteral("années") : QStringLiteral("année"));
    Label43->setText(plainText(parts.years));
    Label45->setText(plainText(parts.months));
    Label47->setText(plainText(parts.days));
    Label46->setText(QStringLiteral("mois"));
    Label48->setText(QStringLiteral("jours."));
    layOutBreakdown();
    // A copy is extended, so m_daysWorking keeps the calculation of the days alone and a further
    // change does not append a second breakdown to it.
    Working working = m_daysWorking;
    working.append(parts.working);
    m_window.setWorking(working);
}

// The date-difference tool of the "Utilités" window counts the days.
void SimplesTab::command3Click() { m_window.requestWindow(CalcKind::Utilites); }

} // namespace kalmora::finance
