// Tabs "Suite arithmétique" and "Suite géométrique": the same five
// calculations on two sets of controls. The user chooses a calculation, types
// the values the tab asks for one after another, and clicks the label that
// offers the result; the tab then shows every related value and lists the
// terms.
#pragma once

#include "statistics/calc/progression.h"

#include <QList>
#include <QObject>
#include <QString>
#include <array>

class QButtonGroup;
class QLabel;
class QRadioButton;
class QWidget;

namespace kalmora {
class ClickLabel;
class TextBox;
}

namespace kalmora::statistics {

class Statistique;
class TermsList;

// The rows of the tab, each a label and (but the list) a field: u1, un, n, r,
// the number of terms, the sum, and the list of terms with its title.
enum class Row { First, Nth, Rank, Raison, Count, Sum, List };
inline constexpr int kRowCount = 7;
inline constexpr int kCalculationCount = 5;

// The names of one tab's controls.
struct ProgressionDesign {
    Progression progression;
    QString frame, frameCaption, shape, instruction;
    std::array<QString, kCalculationCount> options;   // in the order of Calculation
    std::array<QString, kRowCount> labels;            // in the order of Row
    std::array<QString, kRowCount> fields;            // in the order of Row; the list last
};

const ProgressionDesign &arithmeticDesign();
const ProgressionDesign &geometricDesign();

class ProgressionTab : public QObject {
    Q_OBJECT
public:
    ProgressionTab(Statistique &window, QWidget *page, const ProgressionDesign &design);

    // A click that chooses the option of a calculation.
    void optionClick(Calculation calculation);
    // A change of the field of u1, un, n, r or the number of terms.
    void textChange(Row row);
    // A click on the label that runs a calculation.
    void resultLabelClick(Calculation calculation);
    // A term of the list made current by a click or a key: its working.
    void termsListClick();

private:
    QString termsTitle() const;
    QList<std::pair<QString, QString>> shownFacts() const;
    void build(QWidget *page);
    std::optional<Calculation> chosen() const;
    void clearOption(Calculation calculation);
    void showResult(Calculation calculation, const ProgressionResult &result);
    Stored &stored(Row row);
    void publish(const Working &working);

    // The terms each calculation appended to the list, from which row on.
    struct Listed {
        int firstRow;
        TermRule rule;
    };

    Statistique &m_window;
    const ProgressionDesign &m_design;
    QButtonGroup *m_options;
    std::array<QRadioButton *, kCalculationCount> m_option{};
    std::array<ClickLabel *, kRowCount> m_label{};
    std::array<TextBox *, kRowCount - 1> m_field{};
    TermsList *m_list = nullptr;
    QList<Listed> m_listed;
    Working m_published;   // the working this tab last gave the window
};

} // namespace kalmora::statistics
