#include "common/kalmorastyle.h"

#include <QPainter>
#include <QPaintDevice>
#include <QPen>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOption>
#include <QVarLengthArray>
#include <QHashFunctions>

namespace kalmora {

KalmoraStyle::KalmoraStyle() = default;

void drawFocusMark(QPainter &painter, const QRect &rect)
{
    if (rect.width() < 2 || rect.height() < 2)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const QRect outline = rect.adjusted(0, 0, -1, -1);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(outline);
    QPen dots(Qt::white, 1, Qt::CustomDashLine);
    dots.setDashPattern({1, 1});
    painter.setPen(dots);
    painter.drawRect(outline);
    painter.restore();
}

namespace {

// The panels of text boxes and the marks of option buttons and check boxes
// are drawn with rounded, smoothed outlines, costly for something that looks
// the same in every control of a size and state: each is drawn once into a
// picture and copied from then on.
bool drawnFromPicture(QStyle::PrimitiveElement element)
{
    return element == QStyle::PE_PanelLineEdit || element == QStyle::PE_IndicatorRadioButton
           || element == QStyle::PE_IndicatorCheckBox;
}

// The key names everything the drawing depends on, the palette's colours
// included; empty when a brush is not a plain colour.
QString pictureKey(QStyle::PrimitiveElement element, const QStyleOption &option, qreal ratio)
{
    QVarLengthArray<uint, 40> parts{uint(element),      uint(option.rect.width()), uint(option.rect.height()), uint(option.state),
                      uint(option.direction), uint(qRound(ratio * 100))};
    if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(&option))
        for (uint part : {uint(frame->lineWidth), uint(frame->midLineWidth), uint(frame->features)})
            parts.append(part);
    const QPalette::ColorGroup group = option.palette.currentColorGroup();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const QBrush &brush = option.palette.brush(group, QPalette::ColorRole(role));
        if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
            return {};
        parts.append(brush.color().rgba());
    }
    // The element and size in clear, the rest as a 64-bit digest.
    return QStringLiteral("kalmora-pe-%1-%2x%3-%4")
        .arg(parts[0])
        .arg(parts[1])
        .arg(parts[2])
        .arg(quint64(qHashBits(parts.constData(), parts.size() * sizeof(uint))), 0, 16);
}

} // namespace

void KalmoraStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    if (element == PE_FrameFocusRect) {
        drawFocusMark(*painter, option->rect);
        return;
    }
    // Only where the picture lands pixel for pixel where the drawing would.
    const bool plain = painter->device() && painter->worldTransform().type() <= QTransform::TxTranslate
                       && painter->opacity() == 1.0 && painter->compositionMode() == QPainter::CompositionMode_SourceOver;
    if (!drawnFromPicture(element) || !plain || option->rect.isEmpty() || option->rect.width() > 2000
        || option->rect.height() > 2000) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatio();
    const QString key = pictureKey(element, *option, ratio);
    if (key.isEmpty()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(option->rect.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter drawing(&picture);
        QStyleOption *moved = nullptr;
        QStyleOptionFrame frame;
        QStyleOption plainOption;
        if (const auto *f = qstyleoption_cast<const QStyleOptionFrame *>(option)) {
            frame = *f;
            moved = &frame;
        } else {
            plainOption = *option;
            moved = &plainOption;
        }
        moved->rect.moveTopLeft(QPoint(0, 0));
        drawing.setFont(painter->font());
        QProxyStyle::drawPrimitive(element, moved, &drawing, widget);
        drawing.end();
        QPixmapCache::insert(key, picture);
    }
    painter->drawPixmap(option->rect.topLeft(), picture);
}

void KalmoraStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                      const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ScrollBar && (option->state & State_HasFocus))
        drawFocusMark(*painter, subControlRect(control, option, SC_ScrollBarSlider, widget).adjusted(2, 2, -2, -2));
}

void KalmoraStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                                const QString &text, QPalette::ColorRole textRole) const
{
    // The Fusion style's way, which another base style may not share.
    if (!m_keepsTexts || text.isEmpty() || !baseStyle() || baseStyle()->name().compare(u"fusion", Qt::CaseInsensitive) != 0
        || !LaidOutTexts::keeps(*painter, flags, text)) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    const QPen saved = painter->pen();
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(palette.brush(textRole), saved.widthF()));
    m_texts.draw(*painter, rect, flags, text);
    painter->setPen(saved);
}

int KalmoraStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
    // A lone Alt puts the focus on the menu bar, whose arrows and Enter then
    // work, as on the desktops our users come from.
    if (hint == SH_MenuBar_AltKeyNavigation)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace kalmora
