/*
 * Runs the compound interest tab, where six options choose the figure to work out. Clicking an
 * option shows the boxes it needs and enables just the first. A change in a box stores its value
 * in a member and enables the next box, and the last box starts the calculation. The result goes
 * to the fields of the tab and its working to the window. Because the later boxes are locked again
 * at each click, a value left by another option is replaced before it is used.
 */
#include "finance/window/composestab.h"

#include "finance/calc/compound.h"
#include "finance/window/financecontrols.h"

#include "app/frame/calcwindow.h"
#include "common/ui/fields.h"
#include "common/core/format.h"
#include "common/ui/guarded.h"
#include "common/ui/maskedbox.h"
#include "common/ui/widgets.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace kalmora::finance {

namespace {

const QString kRatePrompt = QStringLiteral("Veuillez entrer le taux du placement.");
const QString kYearsPrompt = QStringLiteral("Veuillez entrer le nombre d'années du placement.");
const QString kFinalPrompt = QStringLiteral("Veuillez entrer le montant capitalisé estimé.");
const QString kInitialPrompt = QStringLiteral("Veuillez entrer le montant du capital initial.");
// Two decimals are always written, so an amount of 0 reads 0,00 F instead of an empty field.
const QString kMoneyPattern = QStringLiteral("#,##0.00 F");


void showAll(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *w : widgets)
        w->show();
}

void hideAll(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *w : widgets)
        w->hide();
}

} // namespace

ComposesTab::ComposesTab(CalcWindow &window, QWidget *page)
    : QObject(page), m_window(window), m_options(new QButtonGroup(this))
{
    createControls(frame(page, "SSFrame3", QStringLiteral("Valeur, capital initial, durée, taux, capital n, croissance"),
                         1020, 720, 8895, 6135));
    connectControls();
}

void ComposesTab::createControls(QWidget *f)
{
    QLabel *options = panel(f, QStringLiteral("SSPanel4"), QString(), 960, 360, 6855, 915);
    Option6 = optionButton(options, "Option6", QStringLiteral("Valeur acquise"), 360, 180, 2280, 255);
    Option7 = optionButton(options, "Option7", QStringLiteral("Capital initial"), 2760, 180, 1680, 255);
    Option8 = optionButton(options, "Option8", QStringLiteral("Durée du placement"), 4560, 180, 2200, 255);
    Option9 = optionButton(options, "Option9", QStringLiteral("Taux du placement"), 720, 540, 2280, 255);
    Option10 = optionButton(options, "Option10", QStringLiteral("Capital n"), 3120, 540, 1680, 255);
    Option11 = optionButton(options, "Option11", QStringLiteral("Croissance"), 4920, 540, 1800, 255);
    // The group is exclusive, so at most one option is checked. The handlers below rely on this
    // when they test the options one after the other.
    for (QRadioButton *option : {Option6, Option7, Option8, Option9, Option10, Option11})
        m_options->addButton(option);

    // The figures in this caption fit (1 + 1/n)^n times C: 3^0,5 = 1,73 for half a year, 2 for one
    // year, 1,5² = 2,25 for two. It is shown for "Croissance" alone.
    Label77 = label(f, "Label77",
                    QStringLiteral("Intérêts totalement composés : 6 mois, 1,73 C ; 1 an, 2 C ; 2 ans, 2,25 C..."),
                    1560, 1440, 5415, 195);
    Label77->hide();
    Label71 = prompt(f, "Label71", 360, 1800, 2895);
    MaskEdBox20 = maskedBox(f, "MaskEdBox20", QStringLiteral("# ### ### ###,## F"), 3120, 1980, 1575, 255);
    Label72 = prompt(f, "Label72", 5040, 1800, 2895);
    MaskEdBox21 = maskedBox(f, "MaskEdBox21", QStringLiteral("##,## %"), 7800, 1980, 735, 255);
    Label73 = prompt(f, "Label73", 360, 3060, 2895);
    MaskEdBox22 = maskedBox(f, "MaskEdBox22", QStringLiteral("##"), 3120, 3240, 375, 255);
    Label75 = label(f, "Label75", QStringLiteral("années"), 3600, 3260, 600, 255);
    Label74 = prompt(f, "Label74", 4320, 3060, 2775);
    MaskEdBox23 = maskedBox(f, "MaskEdBox23", QStringLiteral("# ### ### ###,## F"), 6960, 3240, 1575, 255);

    SSPanel5 = panel(f, QStringLiteral("SSPanel5"), QString(), 2280, 4320, 4575, 915, Qt::AlignHCenter | Qt::AlignTop);
    Text17 = textBox(SSPanel5, "Text17", 2760, 360, 1455, 285);
    Label76 = label(f, "Label76", QString(), 2640, 5630, 2295, 195);
    Text18 = textBox(f, "Text18", 5040, 5580, 1335, 285);
    // The result fields stay hidden until showResult() and showInterest() fill them.
    hideAll({Text17, Text18});
}

void ComposesTab::connectControls()
{
    // clicked comes from the user's action and not from setChecked(), so checking an option in
    // code would not prepare its boxes. Clicking the option already chosen starts its entry again.
    connect(Option6, &QRadioButton::clicked, this, &ComposesTab::option6Click);
    connect(Option7, &QRadioButton::clicked, this, &ComposesTab::option7Click);
    connect(Option8, &QRadioButton::clicked, this, &ComposesTab::option8Click);
    connect(Option9, &QRadioButton::clicked, this, &ComposesTab::option9Click);
    connect(Option10, &QRadioButton::clicked, this, &ComposesTab::option10Click);
    connect(Option11, &QRadioButton::clicked, this, &ComposesTab::option11Click);
    connect(MaskEdBox20, &MaskEdBox::changed, this, &ComposesTab::maskEdBox20Change);
    connect(MaskEdBox21, &MaskEdBox::changed, this, &ComposesTab::maskEdBox21Change);
    connect(MaskEdBox22, &MaskEdBox::changed, this, &ComposesTab::maskEdBox22Change);
    connect(MaskEdBox23, &MaskEdBox::changed, this, &ComposesTab::maskEdBox23Change);
}

// Removes the last result and its working, so that they do not stay beside the boxes of a new
// option. Label76 is left alone: each option handler hides it, clears it or does both.
void ComposesTab::clearResult()
{
    SSPanel5->clear();
    hideAll({Text17, Text18});
    m_window.setWorking({});
}

// "Valeur acquise": initial capital, rate, years.
void ComposesTab::option6Click()
{
    hideAll({Label77});
    MaskEdBox21->setEnabled(false);
    hideAll({Label74, MaskEdBox23});
    MaskEdBox22->setEnabled(false);
    Label71->show();
    Label71->setText(kInitialPrompt);
    showAll({Label72, MaskEdBox21, Label73, MaskEdBox22, Label75});
    MaskEdBox20->show();
    MaskEdBox20->setEnabled(true);
    clearResult();
    Label76->hide();
}

// "Capital initial": estimated final capital, rate, years.
void ComposesTab::option7Click()
{
    hideAll({Label77, MaskEdBox20});
    MaskEdBox21->setEnabled(false);
    showAll({Label73, MaskEdBox22, Label75});
    MaskEdBox22->setEnabled(false);
    Label71->hide();
    showAll({Label72, MaskEdBox21, Label74});
    Label74->setText(kFinalPrompt);
    MaskEdBox23->show();
    MaskEdBox23->setEnabled(true);
    clearResult();
    Label76->clear();
}

// "Durée du placement": estimated final capital, initial capital, rate.
void ComposesTab::option8Click()
{
    Label77->hide();
    Label71->show();
    // The prompt stays empty until the final capital is entered; maskEdBox23Change() then writes
    // it and enables the box.
    Label71->clear();
    MaskEdBox20->show();
    MaskEdBox20->setEnabled(false);
    MaskEdBox21->setEnabled(false);
    showAll({Label72, MaskEdBox21});
    hideAll({Label73, MaskEdBox22});
    Label74->show();
    Label74->setText(kFinalPrompt);
    Label75->hide();
    MaskEdBox23->show();
    MaskEdBox23->setEnabled(true);
    clearResult();
    Label76->clear();
    Label76->hide();
}

// "Taux du placement": estimated final capital, initial capital, years.
void ComposesTab::option9Click()
{
    Label77->hide();
    Label71->show();
    Label71->clear();
    MaskEdBox20->show();
    MaskEdBox20->setEnabled(false);
    Label73->show();
    MaskEdBox22->show();
    MaskEdBox22->setEnabled(false);
    Label72->hide();
    Label75->show();
    MaskEdBox21->hide();
    Label74->show();
    Label74->setText(kFinalPrompt);
    MaskEdBox23->show();
    MaskEdBox23->setEnabled(true);
    clearResult();
    Label76->clear();
    Label76->hide();
}

// "Capital n": yearly payment, rate, years.
void ComposesTab::option10Click()
{
    Label77->hide();
    Label71->show();
    Label71->setText(QStringLiteral("Veuillez entrer la valeur annuelle du placement."));
    MaskEdBox20->show();
    MaskEdBox20->setEnabled(true);
    Label72->show();
    MaskEdBox21->show();
    MaskEdBox21->setEnabled(false);
    showAll({Label73, Label75});
    MaskEdBox22->show();
    MaskEdBox22->setEnabled(false);
    Label74->hide();
    Label74->clear();
    MaskEdBox23->hide();
    MaskEdBox23->setEnabled(false);
    clearResult();
    Label76->clear();
    Label76->hide();
}

// "Croissance": initial capital, number of periods.
void ComposesTab::option11Click()
{
    Label77->show();
    hideAll({MaskEdBox21, Label74, MaskEdBox23});
    MaskEdBox22->setEnabled(false);
    Label71->show();
    Label71->setText(kInitialPrompt);
    Label72->hide();
    showAll({Label73, MaskEdBox22, Label75});
    MaskEdBox20->show();
    MaskEdBox20->setEnabled(true);
    clearResult();
    Label76->hide();
}

void ComposesTab::maskEdBox23Change()
{
    // When the amount cannot be taken, the handler stops here and this change does not open the
    // next box.
    if (!withinMoneyRange([&] { estimatedFinalCapital = MaskEdBox23->amount(); }))
        return;
    if (Option6->isChecked() || Option7->isChecked()) {
        Label72->setText(kRatePrompt);
        MaskEdBox21->setEnabled(true);
    } else if (Option8->isChecked() || Option9->isChecked()) {
        // The duration and the rate both need the initial capital next, so MaskEdBox20, locked by
        // their click handlers, is opened here.
        Label71->show();
        Label71->setText(QStringLiteral("Veuillez entrer le montanr du capital initial."));
        MaskEdBox20->show();
        MaskEdBox20->setEnabled(true);
    }
}

void ComposesTab::maskEdBox20Change()
{
    // For "Capital n" this amount is the yearly payment; computeResult() passes the same member to
    // annuityCapital().
    if (!withinMoneyRange([&] { initialCapital = MaskEdBox20->amount(); }))
        return;
    if (Option9->isChecked()) {
        Label73->setText(QStringLiteral("Veuillez entrer la durée du placement."));
        MaskEdBox22->show();
        MaskEdBox22->setEnabled(true);
    } else if (Option11->isChecked()) {
        Label73->setText(kYearsPrompt);
        MaskEdBox22->setEnabled(true);
    } else {
        // Reached for the acquired value, the duration and "Capital n", whose next entry is the
        // rate.
        Label72->setText(kRatePrompt);
        MaskEdBox21->show();
        MaskEdBox21->setEnabled(true);
    }
}

void ComposesTab::maskEdBox21Change()
{
    compoundRate = MaskEdBox21->amountReading();
    if (Option6->isChecked() || Option7->isChecked() || Option10->isChecked()) {
        Label73->setText(kYearsPrompt);
        MaskEdBox22->setEnabled(true);
    } else if (Option8->isChecked()) {
        // The rate is the last entry for a duration, so the calculation runs at once instead of
        // waiting for the years.
        computeDuration();
    }
}

void ComposesTab::maskEdBox22Change()
{
    compoundYears = MaskEdBox22->amountReading();
    // The duration is left out because the years are its result. For the other options the years
    // come last, so each change here works the result out again.
    if (Option6->isChecked() || Option7->isChecked() || Option9->isChecked() || Option10->isChecked() ||
        Option11->isChecked())
        computeResult();
}

void ComposesTab::showResult(const QString &caption, const QString &text)
{
    SSPanel5->setText(caption);
    Text17->show();
    Text17->write(text);
}

// Shows the compoundInterest member, so the caller must have stored the new interest first. Only
// the acquired value and the initial capital have this second line.
void ComposesTab::showInterest(const QString &caption)
{
    Label76->show();
    Label76->setText(caption);
    Text18->show();
    Text18->write(formatMoney(compoundInterest, kMoneyPattern));
}

void ComposesTab::computeDuration()
{
    const Worked<std::optional<double>> years =
        placementDuration(estimatedFinalCapital, initialCapital, compoundRate);
    // Without a value the member keeps the previous duration, but the field is emptied and the
    // working is still passed on.
    compoundDuration = years.value.value_or(compoundDuration);
    showResult(QStringLiteral(" La durée du placement est de :"),
               years.value ? formatNumber(*years.value, QStringLiteral("##")) + QStringLiteral(" années") : QString());
    m_window.setWorking(years.working);
}

void ComposesTab::computeResult()
{
    // Local copies are taken first because the rate branch below writes its result back into
    // compoundRate.
    const double t = compoundRate, n = compoundYears;
    if (Option9->isChecked()) {
        const Worked<std::optional<double>> rate = placementRate(estimatedFinalCapital, initialCapital, n);
        compoundRate = rate.value.value_or(compoundRate);
        showResult(QStringLiteral(" Le taux du placement est :"),
                   rate.value ? formatNumber(*rate.value, QStringLiteral("##,##")) + QStringLiteral(" %") : QString());
        m_window.setWorking(rate.working);
        // This branch has already given its working to the window; going on would reach the final
        // setWorking() with another one.
        return;
    }
    Working working;
    if (Option6->isChecked()) {
        // If the calculation goes beyond the money range, the function returns before touching the
        // fields or the window's working, which keep what they showed.
        if (!withinMoneyRange([&] {
                // The namespace is written out because the member acquiredValue hides the function
                // of the same name. The same holds for annuityCapital and growthCapital further
                // down.
                CompoundCapital value = finance::acquiredValue(initialCapital, t, n);
                compoundInterest = value.interest;
                acquiredValue = value.capital;
                working = std::move(value.working);
            }))
            return;
        showResult(QStringLiteral(" La valeur acquise est :"), formatMoney(acquiredValue, kMoneyPattern));
        showInterest(QStringLiteral("Montant de l'intérêt capitalisé :"));
    } else if (Option7->isChecked()) {
        if (!withinMoneyRange([&] {
                CompoundCapital initial = initialCapitalFor(estimatedFinalCapital, t, n);
                compoundInterest = initial.interest;
                // The result replaces the stored initialCapital while MaskEdBox20 keeps its text.
                // Options that read this capital ask for it again after their click.
                initialCapital = initial.capital;
                working = std::move(initial.working);
            }))
            return;
        showResult(QStringLiteral(" Le capital initial est :"), formatMoney(initialCapital, kMoneyPattern));
        showInterest(QStringLiteral("Montant de l'intérêt futur :"));
    } else {
        Worked<std::optional<Money>> capital;
        if (!withinMoneyRange([&] {
                capital = Option10->isChecked() ? finance::annuityCapital(initialCapital, t, n)
                                                : finance::growthCapital(initialCapital, n);
            }))
            return;
        // Both members are of the same type, so the conditional names the one to assign. Without a
        // value neither changes, and the field below is left empty.
        if (capital.value)
            (Option10->isChecked() ? annuityCapital : growthCapital) = *capital.value;
        showResult(QStringLiteral(" Le capital acquis du placement est :"),
                   capital.value ? formatMoney(*capital.value, kMoneyPattern) : QString());
        working = std::move(capital.working);
    }
    // Shared end of every branch except the rate. The working is passed on even when there is no
    // capital to show.
    m_window.setWorking(working);
}

} // namespace kalmora::finance
