// The controls of "Prix de vente", top to bottom, and their events.
#include "commercial/window/commercialwindow.h"
#include "commercial/window/prixdeventetab.h"
#include "commercial/calc/pricing.h"
#include "commercial/window/tabcontrols.h"

#include "common/ui/fields.h"
#include "common/ui/maskedbox.h"
#include "common/ui/widgets.h"

#include <QRadioButton>

namespace kalmora::commercial {

namespace {

// Shared by both stages, which is why detailFields does not take it as a parameter.
const QString kPercentUnit = QStringLiteral("%.");
// Wide enough for the largest prices the stages can reach.
constexpr int kAmountWidth = 2535;

// Result fields start disabled and are enabled by the handler that first writes to them. For
// Text26 this also means that no coefficient can be typed before a rate has been clicked in the
// counter.
TextBox *resultField(QWidget *page, const QString &name, int left, int top, int width)
{
    TextBox *field = textBox(page, name, left, top, width, 285);
    field->setEnabled(false);
    return field;
}

// Builds the detail fields of one stage; left edges and widths are the same for both stages, names
// and heights are not. The coefficient and its amount have separate tops because they are not
// always level: 2100 and 2100 for the minoration, but 3950 and 3960 for the majoration.
PriceDetails detailFields(QWidget *page, const QString &coefficient, int coefficientTop,
                          const QString &coefficientAmount, int coefficientAmountTop, const QString &rate,
                          const QString &rateUnit, const QString &rateAmount, int rateTop)
{
    PriceDetails details;
    details.coefficient = textBox(page, coefficient, 3480, coefficientTop, 1095, 285);
    details.coefficientAmount = textBox(page, coefficientAmount, 5040, coefficientAmountTop, kAmountWidth, 285);
    details.rate = textBox(page, rate, 3720, rateTop, 705, 285);
    // The label is set 120 lower than the boxes beside it. For the minoration this gives 2520 +
    // 120 = 2640, the top of the "Taux." option on the same row.
    details.rateUnit = label(page, rateUnit, kPercentUnit, 4440, rateTop + 120, 375, 255);
    details.rateAmount = textBox(page, rateAmount, 5040, rateTop, kAmountWidth, 285);
    // No way has been chosen yet, so the stage starts without details, as it looks after a click
    // on "Montant.".
    details.hideAll();
    return details;
}

} // namespace

// The three create methods set the control pointers that the event handlers use without a test, so
// all of them must have run before the user can reach the page.
PrixDeVenteTab::PrixDeVenteTab(Commercial &window, QWidget *page) : QObject(page), m_window(window)
{
    ClickLabel *banner = label(page, "Label18",
                           QStringLiteral("Il est convenu que vous ayez fait les calculs avec les programmes "
                                          "connexes : coefficient et/ou taux."),
                           720, 600, 7335, 495);
    banner->setAlignment(Qt::AlignCenter);
    banner->setWordWrap(true);
    fillBackground(banner, QColor(192, 192, 192));

    label(page, "Label19", QStringLiteral("Veuillez entrer le prix d'achat brut."), 2280, 1200, 2415, 495, true);
    MaskEdBox7 = maskedBox(page, "MaskEdBox7", QStringLiteral("### ### ### ###,## F"), 4800, 1200, 1815, 255);
    connect(MaskEdBox7, &MaskEdBox::changed, this, &PrixDeVenteTab::maskEdBox7Change);

    createMinoration(page);
    createMajoration(page);
    createSelling(page);
}

void PrixDeVenteTab::createMinoration(QWidget *page)
{
    label(page, "Label20(0)", QStringLiteral("Minoration :"), 960, 2220, 1215, 255);
    // Option5 is passed false and is opened by maskEdBox8Change, since it needs an amount typed on
    // this tab. The next two are passed true, as their figures come from the "Coefficient" and
    // "Taux" tabs.
    Option5 = windowOption(m_window, page, "Option5", QStringLiteral("Montant."), 2280, 1800, 1095, false);
    Option6 = windowOption(m_window, page, "Option6", QStringLiteral("Coefficient."), 2280, 2220, 1200, true);
    Option7 = windowOption(m_window, page, "Option7", QStringLiteral("Taux."), 2280, 2640, 1095, true);
    MaskEdBox8 = maskedBox(page, "MaskEdBox8", QStringLiteral("- ### ### ###,## F"), 5040, 1720, 1575, 255);
    // The names are plain strings in a fixed order: coefficient, its amount, rate, unit, rate
    // amount. Swapping two of them would still compile but would give the fields each other's
    // names.
    m_minorationDetails = detailFields(page, "Text15", 2100, "Text16", 2100, "Text19", "Label22(0)", "Text17", 2520);
    label(page, "Label21(0)", QStringLiteral("Montant net minoré :"), 3480, 3120, 1515, 255);
    Text18 = resultField(page, "Text18", 5040, 3000, kAmountWidth);

    connect(MaskEdBox8, &MaskEdBox::changed, this, &PrixDeVenteTab::maskEdBox8Change);
    connect(Option5, &QRadioButton::clicked, this, &PrixDeVenteTab::option5Click);
    connect(Option6, &QRadioButton::clicked, this, &PrixDeVenteTab::option6Click);
    connect(Option7, &QRadioButton::clicked, this, &PrixDeVenteTab::option7Click);
}

// Mirrors createMinoration one stage further down, with the same rule for the options: the one by
// amount waits for maskEdBox9Change, the other two do not.
void PrixDeVenteTab::createMajoration(QWidget *page)
{
    label(page, "Label20(1)", QStringLiteral("Majoration :"), 960, 4080, 1215, 255);
    Option8 = windowOption(m_window, page, "Option8", QStringLiteral("Montant."), 2280, 3680, 1095, false);
    Option9 = windowOption(m_window, page, "Option9", QStringLiteral("Coefficient."), 2280, 4080, 1200, true);
    Option10 = windowOption(m_window, page, "Option10", QStringLiteral("Taux."), 2280, 4500, 1095, true);
    MaskEdBox9 = maskedBox(page, "MaskEdBox9", QStringLiteral("+### ### ###,## F"), 5040, 3580, 1575, 255);
    m_majorationDetails = detailFields(page, "Text21", 3950, "Text22", 3960, "Text23", "Label22(1)", "Text24", 4400);
    label(page, "Label21(1)", QStringLiteral("Montant net majoré :"), 3480, 5040, 1515, 255);
    Text25 = resultField(page, "Text25", 5040, 4920, kAmountWidth);

    connect(MaskEdBox9, &MaskEdBox::changed, this, &PrixDeVenteTab::maskEdBox9Change);
    connect(Option8, &QRadioButton::clicked, this, &PrixDeVenteTab::option8Click);
    connect(Option9, &QRadioButton::clicked, this, &PrixDeVenteTab::option9Click);
    connect(Option10, &QRadioButton::clicked, this, &PrixDeVenteTab::option10Click);
    // Each new net written to Text25 runs text25Change, which enables the counter. Text18 has no
    // such connection, since nothing waits for the net after minoration.
    connect(Text25, &TextBox::changed, this, &PrixDeVenteTab::text25Change);
}

void PrixDeVenteTab::createSelling(QWidget *page)
{
    label(page, "Label23(0)", QStringLiteral("Veuillez donner le taux de marque puis cliquer dans le compteur."),
          840, 4920, 2535, 585, true);
    List1 = listBox(page, "List1", 2040, 5520, 735, 255);
    // The rows are texts that list1Click turns back into numbers with regionalRead. A row must
    // therefore be readable that way and have a coefficient in markupCoefficientOf, or clicking it
    // does nothing.
    List1->addItems(markupRateItems());
    List1->setCounter(true);   // one rate fills the box, the arrows step through the rates
    label(page, "Label28", QStringLiteral("Coefficient :"), 1320, 5880, 945, 255);
    Text26 = resultField(page, "Text26", 2280, 5760, 1095);
    label(page, "Label27", QStringLiteral("Montant de marque :"), 3480, 5520, 1515, 255);
    Text30 = resultField(page, "Text30", 5040, 5400, kAmountWidth);
    label(page, "Label24", QStringLiteral("Prix de vente HT :"), 3480, 6000, 1305, 255);
    // The price fields start 240 further left and are 240 wider, so their right edge meets that of
    // the amounts above: 4800 + 2775 = 5040 + 2535 = 7575.
    Text27 = resultField(page, "Text27", 4800, 5880, kAmountWidth + 240);

    label(page, "Label23(1)", QStringLiteral("Veuillez donner le taux de TVA."), 840, 6360, 1275, 735, true);
    // The captions are only text. The rates applied are the constants of vat.h passed by
    // option11Click and option12Click, so a change of rate has to be made in both places.
    Option11 = windowOption(m_window, page, "Option11", QStringLiteral("20,60 %."), 2160, 6480, 1095, true);
    Option12 = windowOption(m_window, page, "Option12", QStringLiteral("5,50 %."), 2160, 6720, 1095, true);
    label(page, "Label25", QStringLiteral("Montant de TVA :"), 3720, 6480, 1275, 255);
    Text28 = resultField(page, "Text28", 5040, 6360, kAmountWidth);
    label(page, "Label26", QStringLiteral("Prix de vente TTC :"), 3360, 7080, 1395, 255);
    Text29 = resultField(page, "Text29", 4800, 6960, kAmountWidth + 240);

    // Connected last, so a signal sent while the list is being filled reaches no handler.
    connect(List1, &ListBox::clicked, this, &PrixDeVenteTab::list1Click);
    // This fires for the text the counter writes as well as for typing; the tab tells them apart
    // with m_markingUp.
    connect(Text26, &TextBox::changed, this, &PrixDeVenteTab::text26Change);
    connect(Option11, &QRadioButton::clicked, this, &PrixDeVenteTab::option11Click);
    connect(Option12, &QRadioButton::clicked, this, &PrixDeVenteTab::option12Click);
}

} // namespace kalmora::commercial
