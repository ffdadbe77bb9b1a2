#include "utilities/calc/beaufort.h"

#include <array>
#include <cmath>

namespace kalmora::utilities {

namespace {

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

constexpr double kSpeedOfSound = 1224;          // km/h
constexpr double kSpeedOfLight = 1079252849;    // km/h, to the nearest whole number

} // namespace

Wind windOf(double v)
{
    Wind wind;
    // 1.852 has no exact binary value: dividing the metres by the whole 1852
    // gives the quotient the nautical mile really makes (10 km/h are
    // 5,39956803455724 knots, not ...723).
    const double metres = v * 1000;
    wind.knots = std::isfinite(metres) ? metres / 1852 : v / 1.852;
    wind.metresPerSecond = v / 3.6;
    wind.hectopascals = 0.013 * wind.metresPerSecond * wind.metresPerSecond;
    bool classed = false;
    for (const Force &f : kScale)
        if (v < f.below) {
            wind.force = f.force;
            wind.forceName = QString::fromUtf16(f.name);
            classed = true;
            break;
        }
    if (!classed && v < 150)
        wind.forceName = QStringLiteral("Inconnu, 12 dernier normalisé.");
    if (v == kSpeedOfSound)
        wind.remark = QStringLiteral("C'est la vitesse du son.");
    else if (v == kSpeedOfLight)
        wind.remark = QStringLiteral("C'est la vitesse de la lumière.");
    return wind;
}

QString forceCaption(const Wind &wind)
{
    const QString suffix = QStringLiteral(" Beaufort.");
    return wind.force ? QString::number(*wind.force) + suffix : suffix;
}

QString termCaption(const Wind &wind) { return QStringLiteral("Terme : ") + wind.forceName; }

} // namespace kalmora::utilities
