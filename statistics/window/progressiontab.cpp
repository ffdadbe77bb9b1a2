#include "statistics/window/progressiontab.h"
#include "statistics/view/shrinktofit.h"
#include "statistics/window/statistiquewindow.h"
#include "statistics/window/termslist.h"

#include "common/ui/fields.h"
#include "common/ui/messages.h"
#include "common/core/readers.h"
#include "common/ui/twips.h"
#include "common/ui/widgets.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPainter>
#include <QRadioButton>

namespace kalmora::statistics {

namespace {

int index(Row row) { return int(row); }
int index(Calculation calculation) { return int(calculation); }

// The rounded rectangle drawn around the options.
class RoundedBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }
};

// Places in twips inside the frame, the same on both tabs.
struct Place {
    int left, top, width, height;
};
constexpr Place kOptionPlaces[kCalculationCount] = {
    {840, 540, 0, 255}, {3840, 540, 0, 255}, {6720, 540, 0, 255}, {1560, 900, 0, 255}, {4800, 900, 0, 255}};
constexpr Place kLabelPlaces[kRowCount] = {
    {480, 1980, 3615, 555},  {480, 3060, 3615, 555},  {480, 4140, 3615, 555}, {4920, 1980, 3735, 555},
    {4920, 3060, 3735, 555}, {4920, 4140, 3735, 555}, {1680, 4860, 5895, 195}};
// The fields are wider than they were drawn, to the right up to the next
// column of labels or the frame's edge, so that the terms and sums of a long
// progression show in the font of the tab; the list is one row of terms high
// plus its scroll bar.
constexpr Place kFieldPlaces[kRowCount] = {
    {3840, 1980, 1020, 285}, {3840, 3060, 1020, 285}, {3840, 4140, 1020, 285}, {8280, 1980, 885, 285},
    {8280, 3060, 885, 285},  {8160, 4140, 1005, 285}, {120, 5220, 9015, 495}};

const char *const kOptionCaptions[kCalculationCount] = {
    "Calcul de la raison", "Calcul du rang", "Calcul des termes", "Calcul du n. énième terme",
    "Calcul de la somme des termes"};
const char *const kLabelCaptions[kRowCount] = {
    "Veuillez donner la valeur du premier terme.", "Veuillez donner la valeur du n. énième terme.",
    "Veuillez donner le rang du n. énième terme.", "Veuillez donner la valeur de la raison.",
    "Veuillez donner le nombre de termes inscrits.", "Veuillez donner le nombre total des termes.", ""};

// The label of each calculation's result, in the order of Calculation.
constexpr Row kResultRows[kCalculationCount] = {Row::Raison, Row::Rank, Row::List, Row::Nth, Row::Sum};

// The enabling sequence: after a change of `changed` while `option` is
// chosen, and if its text passes the numeric test where one is asked for,
// the label of `opens` is enabled with `caption`, and its field with it
// unless the row is the one of a result the calculation gives.
struct Step {
    Calculation option;
    Row changed;
    bool numeric;
    Row opens;
    const char *caption;
    bool withField;
};
constexpr Step kSteps[] = {
    {Calculation::Raison, Row::First, false, Row::Nth, "Veuillez donner la valeur du n. énième terme.", true},
    {Calculation::Raison, Row::Nth, false, Row::Rank, "Veuillez donner le rang du n. énième terme.", true},
    {Calculation::Raison, Row::Rank, true, Row::Raison, "Veuillez cliquer ici pour afficher la valeur de la raison.", true},
    {Calculation::Rank, Row::First, true, Row::Nth, "Veuillez donner la valeur du terme connu.", true},
    {Calculation::Rank, Row::Nth, true, Row::Raison, "Veuillez donner la valeur de la raison.", true},
    {Calculation::Rank, Row::Raison, true, Row::Rank, "Veuillez cliquer ici pour afficher le rang du     terme.", false},
    {Calculation::Terms, Row::First, true, Row::Count, "Veuillez donner le nombre de termes inscrits.", true},
    {Calculation::Terms, Row::Count, true, Row::Nth, "Veuillez donner la valeur du dernier terme.", true},
    {Calculation::Terms, Row::Nth, true, Row::List, "Veuillez cliquer ici pour afficher les termes.", false},
    {Calculation::NthTerm, Row::First, true, Row::Rank, "Veuillez donner le rang du n. énième terme.", true},
    {Calculation::NthTerm, Row::Rank, true, Row::Raison, "Veuillez donner la valeur de la raison.", true},
    {Calculation::NthTerm, Row::Raison, true, Row::Nth,
     "Veuillez cliquer ici pour afficher la valeur du n. énième terme.", true},
    {Calculation::Sum, Row::First, true, Row::Raison, "Veuillez donner la valeur de la raison.", true},
    {Calculation::Sum, Row::Raison, true, Row::Count, "Veuillez donner le nombre de termes.", true},
    {Calculation::Sum, Row::Count, true, Row::Sum, "Veuillez cliquer ici pour afficher la somme des termes.", false},
};

ProgressionDesign design(Progression progression, const char *frame, const char *caption, const char *shape,
                         const char *instruction, std::array<QString, kCalculationCount> options,
                         std::array<QString, kRowCount> labels, std::array<QString, kRowCount> fields)
{
    return {progression, QString::fromLatin1(frame), QString::fromUtf8(caption), QString::fromLatin1(shape),
            QString::fromLatin1(instruction), options, labels, fields};
}

} // namespace

const ProgressionDesign &arithmeticDesign()
{
    static const ProgressionDesign d =
        design(Progression::Arithmetic, "SSFrame2", "Suite arithmérique de nombres", "Shape1", "Label7",
               {"Option1", "Option2", "Option3", "Option4", "Option5"},
               {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label8"},
               {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "List1"});
    return d;
}

const ProgressionDesign &geometricDesign()
{
    static const ProgressionDesign d =
        design(Progression::Geometric, "SSFrame3", "Suite géométrique de nombres", "Shape2", "Label10",
               {"Option10", "Option9", "Option8", "Option7", "Option6"},
               {"Label16", "Label15", "Label14", "Label13", "Label12", "Label11", "Label9"},
               {"Text12", "Text11", "Text10", "Text9", "Text8", "Text7", "List2"});
    return d;
}

ProgressionTab::ProgressionTab(Statistique &window, QWidget *page, const ProgressionDesign &design)
    : QObject(page), m_window(window), m_design(design), m_options(new QButtonGroup(this))
{
    build(page);
    for (int c = 0; c < kCalculationCount; ++c) {
        const auto calculation = Calculation(c);
        connect(m_option[c], &QRadioButton::toggled, this, [this, calculation](bool checked) {
            if (checked)
                optionClick(calculation);
        });
        m_label[index(kResultRows[c])]->setClickable(true);
        connect(m_label[index(kResultRows[c])], &ClickLabel::clicked, this,
                [this, calculation] { resultLabelClick(calculation); });
    }
    for (Row row : {Row::First, Row::Nth, Row::Rank, Row::Raison, Row::Count})
        connect(m_field[index(row)], &TextBox::changed, this, [this, row] { textChange(row); });
    // ListBox::clicked: an item clicked, or another made current by a key;
    // not the first item QAbstractItemView makes current when it takes the focus.
    connect(m_list, &ListBox::clicked, this, &ProgressionTab::termsListClick);
}

void ProgressionTab::build(QWidget *page)
{
    QGroupBox *f = frame(page, m_design.frame, m_design.frameCaption, 360, 540, 9255, 5895);

    auto *shape = new RoundedBox(f);
    place(shape, m_design.shape, 480, 360, 8295, 915);
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_options->setExclusive(true);
    for (int c = 0; c < kCalculationCount; ++c) {
        const Place &p = kOptionPlaces[c];
        QRadioButton *option = optionButton(f, m_design.options[c], QString::fromUtf8(kOptionCaptions[c]), p.left,
                                            p.top, 0, p.height);
        option->setLayoutDirection(Qt::RightToLeft);   // the caption stands left of the button
        option->resize(option->sizeHint().width(), option->height());
        m_options->addButton(option, c);
        m_option[c] = option;
    }

    ClickLabel *instruction = label(f, m_design.instruction,
                                    QStringLiteral("Veuillez entrer les nombres avec la virgule pour décimale."),
                                    2640, 1440, 4095, 195);
    instruction->setAlignment(Qt::AlignCenter);
    fillBackground(instruction, Qt::white);
    shrinkToFit(instruction);

    for (int r = 0; r < kRowCount; ++r) {
        const Place &p = kLabelPlaces[r];
        const bool isList = Row(r) == Row::List;
        ClickLabel *l = label(f, m_design.labels[r], QString::fromUtf8(kLabelCaptions[r]), p.left, p.top, p.width,
                              p.height, !isList);
        if (isList) {
            l->setAlignment(Qt::AlignCenter);
        } else {
            l->setEnabled(Row(r) == Row::First);
        }
        m_label[r] = l;
    }
    for (int r = 0; r < kRowCount - 1; ++r) {
        const Place &p = kFieldPlaces[r];
        m_field[r] = textBox(f, m_design.fields[r], p.left, p.top, p.width, p.height);
        m_field[r]->setEnabled(false);
        // The field stands over the right end of its label's box: the words
        // wrap before it.
        m_label[r]->keepClearOf(m_field[r]);
    }
    const Place &p = kFieldPlaces[index(Row::List)];
    m_list = new TermsList(f);
    place(m_list, m_design.fields[index(Row::List)], p.left, p.top, p.width, p.height);
    m_list->hide();
}

Stored &ProgressionTab::stored(Row row)
{
    ProgressionValues &v = m_window.state().values;
    switch (row) {
    case Row::First: return v.firstTerm;
    case Row::Nth: return v.nthTerm;
    case Row::Rank: return v.nthRank;
    case Row::Raison: return v.raison;
    case Row::Count:
    case Row::Sum:
    case Row::List: break;
    }
    return v.termCount;
}

std::optional<Calculation> ProgressionTab::chosen() const
{
    const int id = m_options->checkedId();
    if (id < 0)
        return std::nullopt;
    return Calculation(id);
}

// Choosing an option starts afresh: only the field of u1 stays open, emptied.
// Each field emptied runs its change event, as any change does.
void ProgressionTab::optionClick(Calculation)
{
    m_field[index(Row::First)]->setEnabled(true);
    m_field[index(Row::First)]->clear();
    for (Row row : {Row::Nth, Row::Rank, Row::Raison, Row::Count, Row::Sum}) {
        m_label[index(row)]->setEnabled(false);
        m_field[index(row)]->clear();
        m_field[index(row)]->setEnabled(false);
    }
    m_list->clear();
    m_listed.clear();
    // The results this tab showed are gone; the other tab's stay explained.
    if (m_window.working() == m_published)
        m_window.setWorking({});
    m_published = {};
}

void ProgressionTab::textChange(Row row)
{
    const QString text = m_field[index(row)]->text();
    stored(row) = text;
    const std::optional<Calculation> option = chosen();
    if (!option)
        return;
    for (const Step &step : kSteps) {
        if (step.option != *option || step.changed != row)
            continue;
        if (step.numeric && !isNumeric(text))
            return;
        m_label[index(step.opens)]->setEnabled(true);
        m_label[index(step.opens)]->setText(QString::fromUtf8(step.caption));
        if (step.withField)
            m_field[index(step.opens)]->setEnabled(true);
        return;
    }
}

void ProgressionTab::resultLabelClick(Calculation calculation)
{
    const std::optional<ProgressionResult> result =
        calculate(m_design.progression, calculation, m_window.state().values);
    if (!result) {
        // As after a result, no option stays chosen: clicking the same one
        // again starts afresh.
        errorBox(QStringLiteral("Calcul impossible avec ces valeurs."));
        publish({});
        clearOption(calculation);
        return;
    }
    showResult(calculation, *result);
}

// The results in the order the user reads them: each caption before its
// field, each field written (and so stored back) before the next is worked
// out from it; then the terms, and the option is cleared.
void ProgressionTab::showResult(Calculation calculation, const ProgressionResult &r)
{
    struct Shown {
        Row row;
        const char *caption;   // nullptr: the label keeps its caption
        std::optional<QString> text;
    };
    const char *inscribed = "Nombre de termes inscrits :";
    const char *sumIs = "La somme des termes est :";
    const char *suite = "Suite des termes :";
    std::vector<Shown> shown;
    switch (calculation) {
    case Calculation::Raison:
        shown = {{Row::Raison, nullptr, r.raison}, {Row::Count, inscribed, r.termCount}, {Row::Sum, sumIs, r.termSum},
                 {Row::List, suite, {}}};
        break;
    case Calculation::Rank:
        shown = {{Row::Rank, nullptr, r.nthRank}, {Row::Count, inscribed, r.termCount}, {Row::Sum, sumIs, r.termSum},
                 {Row::List, suite, {}}};
        break;
    case Calculation::Terms:
        shown = {{Row::Raison, "La valeur de la raison est :", r.raison},
                 {Row::Rank, "Le rang du dernier terme est :", r.nthRank},
                 {Row::Sum, sumIs, r.termSum}};
        break;
    case Calculation::NthTerm:
        shown = {{Row::Nth, nullptr, r.nthTerm}, {Row::Count, inscribed, r.termCount}, {Row::Sum, sumIs, r.termSum},
                 {Row::List, suite, {}}};
        break;
    case Calculation::Sum:
        shown = {{Row::Sum, nullptr, r.termSum}, {Row::Rank, "Rang du dernier terme :", r.nthRank},
                 {Row::Nth, "Valeur du n. énième terme :", r.nthTerm}, {Row::List, suite, {}}};
        break;
    }
    for (const Shown &s : shown) {
        if (s.caption)
            m_label[index(s.row)]->setText(QString::fromUtf8(s.caption));
        if (s.text)
            m_field[index(s.row)]->write(*s.text);
    }
    StatistiqueState &state = m_window.state();
    if (r.lastTerm)
        state.lastTerm = *r.lastTerm;
    state.termSum = r.termSumValue;

    m_list->show();
    m_list->setColumnCount(r.columns);
    m_listed.append({int(m_list->count()), r.rule});
    m_list->addItems(r.terms);
    m_list->setTitleBlock(termsTitle(), shownFacts());
    publish(r.working);
    clearOption(calculation);
    // The terms take the focus, so that Ctrl+C or the Menu key copies them.
    if (m_list->count() > 0)
        m_list->setFocus(Qt::OtherFocusReason);
}

void ProgressionTab::clearOption(Calculation calculation)
{
    QRadioButton *option = m_option[index(calculation)];
    m_options->setExclusive(false);   // an exclusive group keeps its chosen button
    option->setChecked(false);
    m_options->setExclusive(true);
}

void ProgressionTab::publish(const Working &working)
{
    m_published = working;
    m_window.setWorking(working);
}

void ProgressionTab::termsListClick()
{
    const int row = m_list->currentRow();
    for (qsizetype i = m_listed.size() - 1; i >= 0; --i) {
        if (row >= m_listed[i].firstRow) {
            publish(termWorking(m_listed[i].rule, row - m_listed[i].firstRow));
            return;
        }
    }
}

QString ProgressionTab::termsTitle() const
{
    return m_design.progression == Progression::Arithmetic ? QStringLiteral("Termes de la suite arithmétique")
                                                           : QStringLiteral("Termes de la suite géométrique");
}

// What the frame shows beside the terms, each field under its caption with
// the colon taken off: above the terms when they are printed or saved.
QList<std::pair<QString, QString>> ProgressionTab::shownFacts() const
{
    QList<std::pair<QString, QString>> facts;
    for (int r = 0; r < kRowCount - 1; ++r) {
        const QString value = m_field[size_t(r)]->text().trimmed();
        QString caption = m_label[size_t(r)]->text().trimmed();
        while (caption.endsWith(u':') || caption.endsWith(u' '))
            caption.chop(1);
        if (!value.isEmpty() && !caption.isEmpty())
            facts.append({caption, value});
    }
    return facts;
}

} // namespace kalmora::statistics
