/*
 * Derives knots, Beaufort class, metres per second and pressure from one speed in km/h, recording
 * each step in the working as the result is filled. The class comes from a scan of a table of
 * upper limits, and the pressure from the metres per second computed just before it. The two
 * caption functions only format a finished result.
 */
#include "utilities/calc/beaufort.h"
#include "utilities/calc/figures.h"

#include "common/core/format.h"

#include <array>
#include <cmath>

namespace kalmora::utilities {

namespace {

// Rows must stay in rising order of their limit, because the search takes the first one above the
// speed. The names are literals, so the pointers stay valid.
struct Force {
    double below;   // the class holds the speeds under this one, in km/h
    int force;
    const char16_t *name;
};

// Each class starts where the one before ends.
constexpr std::array<Force, 13> kScale = {{
    {1, 0, u"Calme"},
    {6, 1, u"Très légère brise"},
    {12, 2, u"Légère brise"},
    {20, 3, u"Petite brise"},
    {29, 4, u"Jolie brise"},
    {39, 5, u"Bonne brise"},
    {50, 6, u"Vent frais"},
    {62, 7, u"Grand frais"},
    {75, 8, u"Coup de vent"},
    {89, 9, u"Fort coup de vent"},
    {103, 10, u"Tempête"},
    {118, 11, u"Violente tempête"},
    {134, 12, u"Ouragan"},
}};

// Both speeds are whole numbers that a double holds exactly, which lets windOf compare them with
// ==.
constexpr double kSpeedOfSound = 1224;          // km/h
constexpr double kSpeedOfLight = 1079252849;    // km/h, to the nearest whole number

} // namespace

Wind windOf(double v)
{
    Wind wind;
    Working &w = wind.working;
    const QString speed = plainText(v);
    w.title = QStringLiteral("Vent de %1 km/h").arg(speed);
    w.given(QStringLiteral("Vitesse en km/h"), speed);

    // 1.852 has no exact binary value: dividing the metres by the whole 1852
    // gives the quotient the nautical mile really makes (10 km/h are
    // 5,39956803455724 knots, not ...723).
    const double metres = v * 1000;
    // A huge finite speed can overflow to infinity once multiplied by 1000; it is then divided by
    // 1.852 directly.
    const bool inMetres = std::isfinite(metres);
    wind.knots = inMetres ? metres / 1852 : v / 1.852;
    w.add(QStringLiteral("Vitesse en nœuds"),
          inMetres ? QStringLiteral("km/h × 1 000 ÷ 1 852 mètres au mille marin") : QStringLiteral("km/h ÷ 1,852"),
          inMetres ? QStringLiteral("%1 × 1 000 ÷ 1 852").arg(speed) : QStringLiteral("%1 ÷ 1,852").arg(speed),
          plainText(wind.knots), significantDigitsNote(wind.knots));

    const Force *band = nullptr;
    // A limit belongs to the next class: 12 km/h is not under 12 but is under 20, so it has force
    // 3. A negative speed falls in the first row, force 0.
    for (const Force &f : kScale)
        if (v < f.below) {
            band = &f;
            break;
        }
    QString range;
    // Force 0 is handled apart because it has no row before it; from the second row on, the lower
    // limit is read from the preceding row.
    if (band && band->force == 0)
        range = QStringLiteral("moins de 1 km/h");
    else if (band)
        range = QStringLiteral("de %1 à moins de %2 km/h").arg(plainText((band - 1)->below), plainText(band->below));
    else
        range = v < 150 ? QStringLiteral("de 134 à moins de 150 km/h") : QStringLiteral("150 km/h ou plus");
    if (band) {
        wind.force = band->force;
        wind.forceName = QString::fromUtf16(band->name);
    } else if (v < 150) {
        // The force stays unset here although there is a name, so captions must test the two
        // separately.
        wind.forceName = QStringLiteral("Inconnu, 12 dernier normalisé.");
    }
    w.add(QStringLiteral("Force Beaufort"), QStringLiteral("classe de la vitesse"), range,
          wind.force ? QStringLiteral("%1 Beaufort").arg(*wind.force) : QStringLiteral("aucune"),
          band ? QString() : QStringLiteral("au-delà de l'échelle, qui s'arrête à 12"));
    if (!wind.forceName.isEmpty()) {
        QString term = wind.forceName;
        // Only the copy for the working loses its full stop; the name in the result keeps it.
        if (term.endsWith(u'.'))
            term.chop(1);
        w.given(QStringLiteral("Terme"), term);
    }

    wind.metresPerSecond = v / 3.6;
    const QString perSecond = plainText(wind.metresPerSecond);
    w.add(QStringLiteral("Vitesse en m/s"), QStringLiteral("km/h ÷ 3,6"), QStringLiteral("%1 ÷ 3,6").arg(speed),
          perSecond, significantDigitsNote(wind.metresPerSecond));
    // 36 km/h is 10 m/s, which gives 0.013 × 100 = 1.3 hPa.
    wind.hectopascals = 0.013 * wind.metresPerSecond * wind.metresPerSecond;
    // A negative speed is put in brackets so that the square visibly covers its sign.
    w.add(QStringLiteral("Pression en hectopascals"), QStringLiteral("0,013 × (m/s)²"),
          QStringLiteral("0,013 × ") + (perSecond.startsWith(u'-') ? u'(' + perSecond + u')' : perSecond) + u'²',
          plainText(wind.hectopascals), significantDigitsNote(wind.hectopascals));

    if (v == kSpeedOfSound) {
        wind.remark = QStringLiteral("C'est la vitesse du son.");
        w.given(QStringLiteral("Remarque"), QStringLiteral("c'est la vitesse du son"));
    } else if (v == kSpeedOfLight) {
        wind.remark = QStringLiteral("C'est la vitesse de la lumière.");
        w.given(QStringLiteral("Remarque"), QStringLiteral("c'est la vitesse de la lumière"));
    }
    return wind;
}

QString forceCaption(const Wind &wind)
{
    // The suffix carries the space, so it can follow a number directly or stand alone.
    const QString suffix = QStringLiteral(" Beaufort.");
    return wind.force ? QString::number(*wind.force) + suffix : suffix;
}

QString termCaption(const Wind &wind) { return QStringLiteral("Terme : ") + wind.forceName; }

} // namespace kalmora::utilities
