// The steps that need a window brought to a given state first: written as
// scenario lines (the acceptance tests' own language), then one timed action,
// a keystroke or a click, measured to painted. A step whose controls the
// program does not have (yet) is reported "absent"; one whose target is
// disabled when its action comes, which would time nothing, is an error.
#pragma once

#include <QString>
#include <QVector>

namespace bench {

struct TimedAction {
    QString target;   // "Window.Control"
    QChar key;        // a character typed in the target; none: a click on it
};

struct ScriptedStep {
    QString figure;   // the sample's name
    QString title;    // the figure as printed
    QString bare;     // the bare program's figure it is set beside
    QString setup;    // scenario lines played once
    QString round;    // scenario lines played before each timed action
    TimedAction timed;
    QString grid;     // for a table: the grid, which must then hold `rows` rows
    int rows = 0;
};

inline QString loanTab() { return QStringLiteral("menu Kalmora.mnuFinancier\ntab Financier \"Prêt\"\n"); }

// The loan of the tab "Prêt": 100 000,00 F at 9 % from 15 March 1997, over
// `years` years, its amount, years, rate and date given through input boxes.
// A table built disables its button (SSCommand1) and the last three labels
// until the amount is given again: each round gives the four entries anew,
// which also blanks the table.
inline QString loanEntries(int years)
{
    return QStringLiteral("answer \"100000\"\nclick Financier.Label2\n"
                          "answer \"%1\"\nclick Financier.Label23\n"
                          "answer \"9\"\nclick Financier.Label25\n"
                          "answer \"15/03/97\"\nclick Financier.Label26\n")
        .arg(years);
}

inline const QVector<ScriptedStep> &scriptedStepList()
{
    static const QVector<ScriptedStep> steps = {
        {QStringLiteral("key:bills-rate"),
         QStringLiteral("keystroke, bills' rate (Bancaire.MaskEdBox10)"), QStringLiteral("key"),
         QStringLiteral("menu Kalmora.mnuBancaire\n"
                        "tab Bancaire \"Equivalence d'effets\"\n"
                        "type Bancaire.MaskEdBox5 \"100000\"\ntype Bancaire.Text14 \"30\"\n"
                        "type Bancaire.MaskEdBox6 \"200000\"\ntype Bancaire.Text16 \"15\"\n"
                        "type Bancaire.MaskEdBox7 \"150000\"\ntype Bancaire.Text18 \"20\"\n"
                        "type Bancaire.MaskEdBox8 \"50000\"\ntype Bancaire.Text20 \"45\"\n"
                        "click Bancaire.Label21\n"),
         QStringLiteral("erase Bancaire.MaskEdBox10\ntype Bancaire.MaskEdBox10 \"120\"\n"),
         {QStringLiteral("Bancaire.MaskEdBox10"), u'0'}, {}, 0},
        {QStringLiteral("key:selling-coefficient"),
         QStringLiteral("keystroke, selling coefficient (Commercial.Text26)"), QStringLiteral("key"),
         QStringLiteral("menu Kalmora.mnuCommercial\n"
                        "tab Commercial \"Prix de vente\"\n"
                        "type Commercial.MaskEdBox7 \"100000\"\ntype Commercial.MaskEdBox8 \"0\"\n"
                        "click Commercial.Option5\ntype Commercial.MaskEdBox9 \"0\"\n"
                        "click Commercial.Option8\npick Commercial.List1 \"20,00\"\n"
                        "click Commercial.Option11\n"),
         QStringLiteral("erase Commercial.Text26\ntype Commercial.Text26 \"1,\"\n"),
         {QStringLiteral("Commercial.Text26"), u'6'}, {}, 0},
        {QStringLiteral("table:loan-120"), QStringLiteral("loan table, 120 rows, built and painted"),
         QStringLiteral("table:120x6"), loanTab(), loanEntries(10), {QStringLiteral("Financier.SSCommand1"), {}},
         QStringLiteral("Financier.Grid3"), 121},
        {QStringLiteral("table:loan-1188"), QStringLiteral("loan table, 1 188 rows, built and painted"),
         QStringLiteral("table:1188x6"), loanTab(), loanEntries(99), {QStringLiteral("Financier.SSCommand1"), {}},
         QStringLiteral("Financier.Grid3"), 1189},
        {QStringLiteral("table:straight-99"),
         QStringLiteral("straight-line table, 99 years, built and painted"), QStringLiteral("table:100x7"),
         QStringLiteral("menu Kalmora.mnuFinancier\n"
                        "tab Financier \"Amortissement linéaire\"\n"
                        "type Financier.MaskEdBox24 \"1000000\"\ntype Financier.Text2 \"99\"\n"
                        "type Financier.Text3 \"15\"\ntype Financier.Text4 \"4\"\n"
                        "type Financier.Text5 \"1997\"\n"),
         {}, {QStringLiteral("Financier.Command1"), {}}, QStringLiteral("Financier.Grid1"), 100},
    };
    return steps;
}

} // namespace bench
