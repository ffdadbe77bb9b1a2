// The currency amounts are written in: French francs ("1 000,00 F", as the
// program always did) or euros ("1 000,00 €"). Only the sign after amounts
// changes: the numbers stay the same, nothing is converted.
//
// Patterns and masks name the money sign once, as written ("#,##0.00 F",
// "# ### ###,## F"); the format layer and the masked fields put the current
// sign in its place.
#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace kalmora {

enum class Currency { Francs, Euros };

Currency currency();
// Chooses the currency; currencyNotifier() raises changed() when it differs.
void setCurrency(Currency currency);
// "F" or "€".
QString currencySign(Currency currency);
inline QString currencySign() { return currencySign(currency()); }

// Raises changed() after the currency changed, for the fields, grids and
// panels showing amounts to show the new sign.
class CurrencyNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void changed();
};
CurrencyNotifier &currencyNotifier();

// A pattern or mask as written, its money sign " F" made the current sign:
// "#,##0.00 F" gives "#,##0.00 €" with euros chosen. Its money sign is an
// "F" after a blank that follows a digit position ("#", "0") and followed by
// no letter or digit; any other "F", and a "€" written as such, stay.
QString withPatternSign(const QString &pattern);

// A text the program showed, the sign of each amount in it made the current
// sign, from either currency: "1 000,00 F" and "25,00 €." in a working, a
// field or a grid cell. A money sign is an "F" or a "€" after a blank that
// follows a digit, and followed by no letter or digit; other texts ("4,700
// µF", "F1", "Fonction") are left as they are.
QString withCurrencySign(const QString &text);

// The number part of an amount as the program shows it, either sign:
// "1 234,50" for "1 234,50 F" and "1 234,50 €"; nullopt when the text does
// not end with a money sign.
std::optional<QString> amountWithoutSign(const QString &shown);

} // namespace kalmora
