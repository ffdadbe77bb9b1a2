#include "common/kalmorastyle.h"

#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPaintDevice>
#include <QPen>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOption>
#include <QTabBar>
#include <QVarLengthArray>
#include <QHashFunctions>
#include <functional>

namespace kalmora {

KalmoraStyle::KalmoraStyle() = default;

// Pictures and kept texts are made for the Fusion style's drawing, which
// depends on nothing but its options; another style may animate its controls
// or draw its texts its own way.
bool KalmoraStyle::overFusion() const
{
    return baseStyle() && baseStyle()->name().compare(u"fusion", Qt::CaseInsensitive) == 0;
}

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

void fillExposed(QPainter &painter, const QRegion &exposed, std::span<const std::pair<QRect, QColor>> fills)
{
    for (const QRect &area : exposed) {
        bool clipped = false;
        for (const auto &[rect, colour] : fills) {
            if (!rect.intersects(area))
                continue;
            if (!clipped) {
                painter.setClipRect(area);
                clipped = true;
            }
            painter.fillRect(rect & area, colour);
        }
    }
}

namespace {

// The panels of text boxes and the marks of option buttons and check boxes
// are drawn with rounded, smoothed outlines, the scroll bars with gradients:
// costly for something that looks the same in every control of a
// size and state. Each is drawn once into a picture and copied from then on.
bool drawnFromPicture(QStyle::PrimitiveElement element)
{
    return element == QStyle::PE_PanelLineEdit || element == QStyle::PE_IndicatorRadioButton
           || element == QStyle::PE_IndicatorCheckBox;
}

using KeyParts = QVarLengthArray<uint, 48>;

// What every option tells: its size, state, direction and palette colours;
// false when a brush is not a plain colour. Whether the window is the
// active one is left out: these controls look alike either way, and a
// window painted ahead, never active, then fills the cache for its first
// paint on the screen.
bool addOptionParts(KeyParts &parts, const QStyleOption &option, qreal ratio)
{
    const uint state = uint(option.state & ~QStyle::State_Active);
    for (uint part : {uint(option.type), uint(option.rect.width()), uint(option.rect.height()), state,
                      uint(option.direction), uint(qRound(ratio * 100))})
        parts.append(part);
    const QPalette::ColorGroup group = option.palette.currentColorGroup();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const QBrush &brush = option.palette.brush(group, QPalette::ColorRole(role));
        if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
            return false;
        parts.append(brush.color().rgba());
    }
    return true;
}

// The parts of the options whose drawing is kept, beyond the common ones;
// false for any other kind of option.
bool addOwnParts(KeyParts &parts, const QStyleOption &option)
{
    if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(&option)) {
        for (uint part : {uint(frame->lineWidth), uint(frame->midLineWidth), uint(frame->features),
                          uint(frame->frameShape)})
            parts.append(part);
        return true;
    }
    if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(&option)) {
        // Only the mark is drawn, never the caption or icon that an option
        // button's or check box's drawing passes along with it.
        parts.append(uint(button->features));
        return true;
    }
    if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(&option)) {
        // The shape only: never the caption or icon.
        for (uint part : {uint(tab->shape), uint(tab->row), uint(tab->position), uint(tab->selectedPosition),
                          uint(tab->cornerWidgets), uint(tab->documentMode), uint(tab->features), uint(tab->tabIndex)})
            parts.append(part);
        return true;
    }
    if (const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(&option)) {
        // The text and font whole; whether the window is active only where
        // the item's colours differ when it is not.
        const QPalette &palette = item->palette;
        bool activeMatters = false;
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::HighlightedText, QPalette::Highlight, QPalette::Base})
            activeMatters |= palette.brush(QPalette::Active, role) != palette.brush(QPalette::Inactive, role);
        const quint64 text = qHash(item->text), font = qHash(item->font);
        for (uint part : {uint(item->features), uint(item->displayAlignment), uint(item->decorationAlignment),
                          uint(item->decorationPosition), uint(item->textElideMode), uint(item->viewItemPosition),
                          uint(item->checkState), uint(item->backgroundBrush.style()), item->backgroundBrush.color().rgba(),
                          uint(activeMatters && (item->state & QStyle::State_Active)), uint(text), uint(text >> 32),
                          uint(font), uint(font >> 32), uint(item->text.size())})
            parts.append(part);
        return true;
    }
    if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(&option)) {
        // A menu bar's item: its text and font whole, never an icon.
        const quint64 text = qHash(item->text), font = qHash(item->font);
        for (uint part : {uint(item->menuItemType), uint(item->checkType), uint(item->checked),
                          uint(item->menuHasCheckableItems), uint(item->maxIconWidth), uint(item->reservedShortcutWidth),
                          uint(item->menuRect.width()), uint(item->menuRect.height()), uint(text), uint(text >> 32),
                          uint(font), uint(font >> 32), uint(item->text.size())})
            parts.append(part);
        return true;
    }
    if (const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(&option)) {
        for (uint part : {uint(slider->subControls), uint(slider->activeSubControls), uint(slider->orientation),
                          uint(slider->minimum), uint(slider->maximum), uint(slider->sliderPosition),
                          uint(slider->sliderValue), uint(slider->singleStep), uint(slider->pageStep),
                          uint(slider->upsideDown), uint(slider->tickPosition), uint(slider->tickInterval),
                          uint(slider->notchTarget * 100), uint(slider->dialWrapping)})
            parts.append(part);
        return true;
    }
    return false;
}

// The key names everything the drawing depends on; empty when the drawing
// is not kept.
QString pictureKey(uint element, const QStyleOption &option, qreal ratio)
{
    KeyParts parts{element};
    if (!addOptionParts(parts, option, ratio) || !addOwnParts(parts, option))
        return {};
    // The element and size in clear, the rest as a 64-bit digest, written
    // digit by digit: formatting numbers into a string was most of the cost.
    QVarLengthArray<char16_t, 64> key;
    for (char16_t c : u"kalmora-pic-")
        if (c)
            key.append(c);
    auto number = [&key](quint64 value, unsigned base) {
        char16_t digits[20];
        int count = 0;
        do {
            digits[count++] = u"0123456789abcdef"[value % base];
            value /= base;
        } while (value);
        while (count)
            key.append(digits[--count]);
    };
    number(element, 16);
    key.append(u'-');
    number(quint64(qMax(0, option.rect.width())), 10);
    key.append(u'x');
    number(quint64(qMax(0, option.rect.height())), 10);
    key.append(u'-');
    number(quint64(qHashBits(parts.constData(), parts.size() * sizeof(uint))), 16);
    return QString(reinterpret_cast<const QChar *>(key.constData()), key.size());
}

// Only where the picture lands pixel for pixel where the drawing would.
bool picturesFit(const QPainter &painter, const QRect &rect)
{
    return painter.device() && painter.worldTransform().type() <= QTransform::TxTranslate && painter.opacity() == 1.0
           && painter.compositionMode() == QPainter::CompositionMode_SourceOver && !rect.isEmpty()
           && rect.width() <= 2000 && rect.height() <= 2000;
}

// The option moved to `corner` of the picture, as its own kind.
template <typename Option>
void drawMoved(const QStyleOption &option, const QPoint &corner, const std::function<void(const QStyleOption *)> &draw)
{
    Option moved(*qstyleoption_cast<const Option *>(&option));
    moved.rect.moveTopLeft(corner);
    draw(&moved);
}

// Draws `draw` (given the option moved into the picture) from the cached
// picture for `key`, drawing the picture first if needed. The picture holds
// the option's rectangle and `margin` around it.
void paintFromPicture(QPainter &painter, const QString &key, const QStyleOption &option,
                      const std::function<void(QPainter &, const QStyleOption *)> &draw,
                      const QMargins &margin = QMargins())
{
    QPixmap picture;
    const QPoint corner(margin.left(), margin.top());
    if (!QPixmapCache::find(key, &picture)) {
        const qreal ratio = painter.device()->devicePixelRatio();
        picture = QPixmap(option.rect.marginsAdded(margin).size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter drawing(&picture);
        drawing.setFont(painter.font());
        auto inPicture = [&](const QStyleOption *moved) { draw(drawing, moved); };
        if (option.type == QStyleOption::SO_Frame)
            drawMoved<QStyleOptionFrame>(option, corner, inPicture);
        else if (option.type == QStyleOption::SO_Button)
            drawMoved<QStyleOptionButton>(option, corner, inPicture);
        else if (option.type == QStyleOption::SO_Slider)
            drawMoved<QStyleOptionSlider>(option, corner, inPicture);
        else if (option.type == QStyleOption::SO_Tab)
            drawMoved<QStyleOptionTab>(option, corner, inPicture);
        else if (option.type == QStyleOption::SO_ViewItem)
            drawMoved<QStyleOptionViewItem>(option, corner, inPicture);
        else if (option.type == QStyleOption::SO_MenuItem)
            drawMoved<QStyleOptionMenuItem>(option, corner, inPicture);
        drawing.end();
        QPixmapCache::insert(key, picture);
    }
    painter.drawPixmap(option.rect.topLeft() - corner, picture);
}

} // namespace

void KalmoraStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    if (element == PE_FrameFocusRect) {
        drawFocusMark(*painter, option->rect);
        return;
    }
    if (element == PE_Frame && drawThinFrame(option, painter, widget))
        return;
    const QString key = drawnFromPicture(element) && overFusion() && picturesFit(*painter, option->rect)
                            ? pictureKey(uint(element), *option, painter->device()->devicePixelRatio())
                            : QString();
    if (key.isEmpty()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    paintFromPicture(*painter, key, *option, [&](QPainter &drawing, const QStyleOption *moved) {
        QProxyStyle::drawPrimitive(element, moved, &drawing, widget);
    });
}

void KalmoraStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                      const QWidget *widget) const
{
    // A scroll bar is drawn from its own corner, where it stands in its widget.
    const QString key = control == CC_ScrollBar && option->rect.topLeft() == QPoint(0, 0) && overFusion()
                                && picturesFit(*painter, option->rect)
                            ? pictureKey(0x20000u + uint(control), *option, painter->device()->devicePixelRatio())
                            : QString();
    if (key.isEmpty()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    } else {
        paintFromPicture(*painter, key, *option, [&](QPainter &drawing, const QStyleOption *moved) {
            QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex *>(moved), &drawing, widget);
        });
    }
    if (control == CC_ScrollBar && (option->state & State_HasFocus))
        drawFocusMark(*painter, subControlRect(control, option, SC_ScrollBarSlider, widget).adjusted(2, 2, -2, -2));
}

void KalmoraStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                                const QString &text, QPalette::ColorRole textRole) const
{
    // The Fusion style's way, which another base style may not share.
    if (!m_keepsTexts || text.isEmpty() || !overFusion() || !LaidOutTexts::keeps(*painter, flags, text)) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    const QPen saved = painter->pen();
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(palette.brush(textRole), saved.widthF()));
    m_texts.draw(*painter, rect, flags, text);
    painter->setPen(saved);
}

namespace {

// Where outlines filled as thin rectangles land on the very pixels the
// style's lines would.
bool thinRectanglesFit(const QPainter &painter)
{
    return painter.device() && painter.device()->devicePixelRatio() == 1.0
           && painter.worldTransform().type() <= QTransform::TxTranslate
           && !painter.testRenderHint(QPainter::Antialiasing);
}

// The outline of `r`, one pixel wide: top, left, bottom and right edges.
void fillOutline(QPainter &painter, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), topLeft);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height() - 1), bottomRight);
}

} // namespace

// Two kinds of label border, filled as thin rectangles: the same pixels as
// the outlines the style draws line by line, at a fraction of the cost.
// - A sunken or raised panel one pixel wide: two dark edges, two light ones.
// - A plain box, as bordered labels have: nested outlines in the label's
//   text colour, one per pixel of its width, drawn only in an opaque colour
//   (a see-through one might be blended twice where lines meet).
bool KalmoraStyle::drawThinPanel(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (!frame || !overFusion() || !thinRectanglesFit(*painter))
        return false;
    const bool sunken = option->state & State_Sunken;
    const bool raised = option->state & State_Raised;
    const QRect r = option->rect;
    if (frame->frameShape == QFrame::Panel && frame->lineWidth == 1 && (sunken || raised) && r.width() >= 3
        && r.height() >= 3) {
        const QColor dark = option->palette.dark().color();
        const QColor light = option->palette.light().color();
        fillOutline(*painter, r, sunken ? dark : light, sunken ? light : dark);
        return true;
    }
    const int width = frame->lineWidth;
    if (frame->frameShape == QFrame::Box && !sunken && !raised && width >= 1 && r.width() > 2 * width
        && r.height() > 2 * width) {
        const QColor colour = option->palette.color(widget ? widget->foregroundRole() : QPalette::WindowText);
        if (colour.alpha() != 255)
            return false;
        for (int i = 0; i < width; ++i)
            fillOutline(*painter, r.adjusted(i, i, -i, -i), colour, colour);
        return true;
    }
    return false;
}

// A list's frame: the style draws it as a one-pixel outline with a pen, by
// the costly way of a stroked path. Drawn once small, where every pixel is
// checked to be the outline in one opaque colour and nothing else, it is
// filled from then on as thin rectangles in that colour.
bool KalmoraStyle::drawThinFrame(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    // A combo box's list draws its frame as a menu's panel.
    if (!frame || !overFusion() || !thinRectanglesFit(*painter) || !picturesFit(*painter, option->rect)
        || option->rect.width() < 2 || option->rect.height() < 2
        || (widget && widget->inherits("QComboBoxPrivateContainer")))
        return false;
    QStyleOptionFrame probe(*frame);
    probe.rect = QRect(1, 1, 8, 6);
    const QString key = pictureKey(0x80000u + uint(PE_Frame), probe, 1.0);
    if (key.isEmpty())
        return false;
    auto found = m_thinFrames.constFind(key);
    if (found == m_thinFrames.cend()) {
        QImage drawn(10, 8, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter drawing(&drawn);
        QProxyStyle::drawPrimitive(PE_Frame, &probe, &drawing, widget);
        drawing.end();
        QRgb colour = drawn.pixel(1, 1);
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const bool onOutline = probe.rect.contains(x, y) && !probe.rect.adjusted(1, 1, -1, -1).contains(x, y);
                if (drawn.pixel(x, y) != (onOutline ? colour : 0u))
                    colour = 0;
            }
        if (qAlpha(colour) != 255)
            colour = 0;
        if (m_thinFrames.size() > 256)
            m_thinFrames.clear();
        found = m_thinFrames.insert(key, colour);
    }
    if (*found == 0)
        return false;
    const QColor colour = QColor::fromRgba(*found);
    fillOutline(*painter, option->rect, colour, colour);
    return true;
}

// A tab's shape, with its rounded outline and gradient, from a picture.
// The style draws a little beyond the tab's sides and top, and a chosen tab
// well below it: the picture's margin holds what shows beyond the sides and
// top, and only a tab that reaches the bottom of its bar is drawn so, the
// bar clipping what would show below.
bool KalmoraStyle::drawTabFromPicture(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
    if (!tab || tab->shape != QTabBar::RoundedNorth || !qobject_cast<const QTabBar *>(widget)
        || option->rect.bottom() < widget->height() - 1 || !overFusion() || !picturesFit(*painter, option->rect))
        return false;
    const QString key = pictureKey(0x30000u + uint(CE_TabBarTabShape), *option, painter->device()->devicePixelRatio());
    if (key.isEmpty())
        return false;
    constexpr int kMargin = 2;
    paintFromPicture(
        *painter, key, *option,
        [&](QPainter &drawing, const QStyleOption *moved) {
            QProxyStyle::drawControl(CE_TabBarTabShape, moved, &drawing, widget);
        },
        QMargins(kMargin, kMargin, kMargin, kMargin));
    return true;
}

// A control the base style draws, from a picture kept for its options;
// false when they give it no key.
bool KalmoraStyle::drawControlFromPicture(ControlElement element, const QStyleOption *option, QPainter *painter,
                                          const QWidget *widget) const
{
    const QString key = pictureKey(0x40000u + uint(element), *option, painter->device()->devicePixelRatio());
    if (key.isEmpty())
        return false;
    paintFromPicture(*painter, key, *option, [&](QPainter &drawing, const QStyleOption *moved) {
        QProxyStyle::drawControl(element, moved, &drawing, widget);
    });
    return true;
}

// An item of a list, with its text laid out anew at each paint and
// elided or not, from a picture. Only plain items are: text alone, no
// icon, check mark, focus mark or editor, and a plain background.
bool KalmoraStyle::drawItemFromPicture(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option);
    if (!item || !item->icon.isNull() || (item->features & QStyleOptionViewItem::HasCheckIndicator)
        || (item->state & (State_HasFocus | State_Editing))
        || (item->backgroundBrush.style() != Qt::NoBrush && item->backgroundBrush.style() != Qt::SolidPattern)
        || !overFusion() || !picturesFit(*painter, option->rect))
        return false;
    return drawControlFromPicture(CE_ItemViewItem, option, painter, widget);
}

// A menu bar's item, with its text, from a picture: each was laid out,
// filled and drawn at every paint of the menu bar, several times at each
// opening of a window. Only items without an icon are, and only clipped to
// themselves, as the menu bar clips them: the style draws a text wider
// than its item beyond it.
bool KalmoraStyle::drawMenuBarItemFromPicture(const QStyleOption *option, QPainter *painter,
                                              const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (!item || !item->icon.isNull() || !overFusion() || !picturesFit(*painter, option->rect)
        || !painter->hasClipping() || !option->rect.contains(painter->clipBoundingRect().toAlignedRect())
        // Mnemonics that show and hide with the Alt key would need a picture each.
        || !styleHint(SH_UnderlineShortcut, option, widget))
        return false;
    return drawControlFromPicture(CE_MenuBarItem, option, painter, widget);
}

void KalmoraStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    if (element == CE_MenuBarItem && drawMenuBarItemFromPicture(option, painter, widget))
        return;
    if (element == CE_ShapedFrame && drawThinPanel(option, painter, widget))
        return;
    if (element == CE_TabBarTabShape && drawTabFromPicture(option, painter, widget))
        return;
    if (element == CE_ItemViewItem && drawItemFromPicture(option, painter, widget))
        return;
    if (element == CE_MenuBarEmptyArea && painter->hasClipping() && overFusion()) {
        // The menu bar clips its empty area to the room between its items.
        // Its bottom line, clipped to those rectangles all at once, was
        // drawn pixel by pixel: each rectangle is drawn on its own.
        const QRegion room = painter->clipRegion();
        if (room.rectCount() > 1) {
            painter->save();
            for (const QRect &part : room) {
                painter->setClipRect(part);
                QProxyStyle::drawControl(element, option, painter, widget);
            }
            painter->restore();
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

// The buttons of a maximised window, in the menu bar, are drawn with the
// style's title-bar icons, which it makes anew from their image data at
// each paint: they are made once here.
QIcon KalmoraStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    const bool titleBar = icon == SP_TitleBarMinButton || icon == SP_TitleBarNormalButton
                          || icon == SP_TitleBarCloseButton || icon == SP_TitleBarMaxButton
                          || icon == SP_TitleBarMenuButton;
    if (!titleBar || !overFusion())
        return QProxyStyle::standardIcon(icon, option, widget);
    auto found = m_titleBarIcons.constFind(icon);
    if (found == m_titleBarIcons.cend())
        found = m_titleBarIcons.insert(icon, QProxyStyle::standardIcon(icon, option, widget));
    return *found;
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
