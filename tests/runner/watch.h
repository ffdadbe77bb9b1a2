// What no control may ever show, whatever a person did: looked at after each
// command over every shown field, caption, list item and grid cell of every
// open window. Used by the monkey after each of its actions, and by the
// runner with --watch to replay what the monkey found.
//
// Garbage, in any text the program shows:
// - "inf" or "nan" as a word, in any case ("Inf", "-INF", "NaN", "1.#INF");
// - an exponent ("1,5E+20") in an amount, a text ending in " F";
// - a negative zero ("-0", "-0,00", "-0,00 F").
// Cut short, in the results only: a result is a one-line field that the
// program wrote (its text is not the one the person left in it by typing or
// pasting), or a label whose caption the program changed after the window
// opened; its whole text must fit inside its frame and margins, measured as
// the runner's expect-whole does. Fields the person types into scroll by
// design; masked fields are such inputs; grids and lists scroll.
#pragma once

#include "driver.h"
#include "garbage.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <optional>

class QLabel;
class QLineEdit;

namespace kalmora {
class Kalmora;
}

namespace scenarios {

// A failure found by the watch, with the control to name in an
// expect-whole line when the text is cut short (empty otherwise).
struct Finding {
    Failure failure;
    QString cutTarget;
};

class Watch {
public:
    explicit Watch(kalmora::Kalmora &main) : m_main(main) {}

    // After a command: looks at every open window.
    std::optional<Finding> after(const Command &command);

private:
    // Notes each text the person leaves in the field by editing it.
    void follow(QLineEdit *edit);
    std::optional<Finding> look(QWidget *window, const QString &windowName);

    kalmora::Kalmora &m_main;
    QObject m_context;                               // ends the following with the watch
    QHash<const QLineEdit *, QPointer<QLineEdit>> m_followed;
    QHash<const QLineEdit *, QString> m_userText;    // each field's text as the person left it
    QSet<QString> m_typed;                           // every text a person left in a field
    struct Caption {
        QPointer<const QWidget> label;
        QString text;
    };
    QHash<const QWidget *, Caption> m_firstCaption;   // labels as first seen
};

} // namespace scenarios
