// One change of a QLineEdit's text as its QValidator sees it. QLineEdit runs
// every edit - a key, Ctrl+V, a middle-click paste of the X11 selection, a
// drop, an input method's commit, undo, setText() - through
// QValidator::validate() with the text it would show and the caret after the
// edit, before it shows that text or emits textChanged(). EditValidator
// turns that pair back into the edit made, against the text the field showed
// before, and hands it to a subclass, which says what the field shows then.
#pragma once

#include <QString>
#include <QValidator>

#include <optional>

class QLineEdit;

namespace kalmora {

// The characters from `from` on that were replaced (`removed` of them) by
// `inserted`.
struct TextEdit {
    int from = 0;
    int removed = 0;
    QString inserted;
};

// The edit that turns `before` into `after`, the caret standing after the
// inserted text as QLineEdit leaves it: the caret tells where a character
// was typed among equal ones ("11" typed into "1" inserted the second one).
TextEdit editBetween(const QString &before, const QString &after, int caret);

class EditValidator : public QValidator {
    Q_OBJECT
public:
    // Validates `field`'s edits; the field takes this validator.
    explicit EditValidator(QLineEdit *field);

    State validate(QString &input, int &pos) const override;

    // What the field shows after an edit, and where its caret goes.
    struct Result {
        QString text;
        int caret = 0;
    };

protected:
    // The field's text after `edit` of `before`, or std::nullopt when the
    // edit is refused: QLineEdit then takes back an edit of the user's
    // (Invalid), text, caret and selection as they were, and emits nothing;
    // a text given to setText() stays.
    virtual std::optional<Result> reconciled(const QString &before, const TextEdit &edit) const = 0;

private:
    QString m_shown;   // the field's text since its last textChanged()
};

} // namespace kalmora
