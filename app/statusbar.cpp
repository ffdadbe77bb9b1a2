#include "app/statusbar.h"
#include "app/keylocks.h"

#include "common/twips.h"

#include <QDateTime>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace kalmora {

namespace {
constexpr int kTextPanelMinTwips = 6440;
constexpr int kPanelTwips = 1000;

constexpr qsizetype kKeptSizes = 16;   // status texts measured and kept

// The status text's panel, as wide as its text. The program shows a handful
// of texts over and over, at each window opened: each is measured once, not
// at each change, until the font or the style change.
class TextPanel : public QLabel {
public:
    using QLabel::QLabel;

    QSize sizeHint() const override { return measured(m_sizeHints, [this] { return QLabel::sizeHint(); }); }
    QSize minimumSizeHint() const override
    {
        return measured(m_minimumSizeHints, [this] { return QLabel::minimumSizeHint(); });
    }

    // Measures texts before they are shown, on a twin of the panel.
    void measureAhead(const QStringList &texts)
    {
        QLabel twin;
        twin.setFont(font());
        twin.setFrameStyle(frameStyle());
        twin.setAlignment(alignment());
        twin.setMargin(margin());
        twin.setIndent(indent());
        for (const QString &text : texts) {
            twin.setText(text);
            if (m_sizeHints.size() < kKeptSizes - 1) {
                m_sizeHints.insert(text, twin.sizeHint());
                m_minimumSizeHints.insert(text, twin.minimumSizeHint());
            }
        }
    }

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
            m_sizeHints.clear();
            m_minimumSizeHints.clear();
        }
        QLabel::changeEvent(event);
    }

private:
    template <typename Measure>
    QSize measured(QHash<QString, QSize> &sizes, Measure measure) const
    {
        const auto found = sizes.constFind(text());
        if (found != sizes.cend())
            return *found;
        if (sizes.size() >= kKeptSizes)
            sizes.clear();
        return *sizes.insert(text(), measure());
    }

    mutable QHash<QString, QSize> m_sizeHints;
    mutable QHash<QString, QSize> m_minimumSizeHints;
};
} // namespace

StatusBar::StatusBar(QWidget *parent)
    : QStatusBar(parent), m_clock(new QTimer(this)), m_locks(new LockWatch(this))
{
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    const QString labels[6] = {QStringLiteral(" "), QString(), QString(),
                               QStringLiteral("NUM"), QStringLiteral("MAJ"), QStringLiteral("DEFIL")};
    for (int i = 0; i < 6; ++i) {
        auto *label = i == 0 ? new TextPanel(labels[i], this) : new QLabel(labels[i], this);
        label->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (i == 0) {
            label->setMinimumWidth(px(kTextPanelMinTwips));
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            addWidget(label);
        } else {
            label->setFixedWidth(px(kPanelTwips));
            label->setAlignment(Qt::AlignCenter);
            addPermanentWidget(label);
        }
        m_panels[i] = label;
    }
    m_clock->setSingleShot(true);
    connect(m_clock, &QTimer::timeout, this, &StatusBar::refreshClock);
    refreshClock();
    connect(m_locks, &LockWatch::changed, this, &StatusBar::showLocks);
    showLocks(LockStates{});
}

QString StatusBar::text() const { return m_panels[0]->text(); }

void StatusBar::measureAhead(const QStringList &texts) { static_cast<TextPanel *>(m_panels[0])->measureAhead(texts); }

void StatusBar::setText(const QString &text) { m_panels[0]->setText(text); }

// The date and time, then a wake-up at the start of the next minute, when
// they can change, and not before.
void StatusBar::refreshClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    m_panels[1]->setText(now.toString(QStringLiteral("dd/MM/yy")));
    m_panels[2]->setText(now.toString(QStringLiteral("HH:mm")));
    const QTime time = now.time();
    const int intoMinute = time.second() * 1000 + time.msec();
    m_clock->start(std::max(1, 60000 - intoMinute + 20));
}

void StatusBar::showLocks(const LockStates &states)
{
    m_panels[3]->setEnabled(states.num);
    m_panels[4]->setEnabled(states.caps);
    m_panels[5]->setEnabled(states.scroll);
}

StatusBar::Arrangement StatusBar::arrangement() const
{
    Arrangement now;
    for (int i = 0; i < 6; ++i) {
        now.places[i] = m_panels[i]->geometry();
        now.heights[i] = qMin(m_panels[i]->minimumSizeHint().height(), m_panels[i]->maximumHeight());
    }
    now.fontHeight = fontMetrics().height();
    return now;
}

bool StatusBar::Arrangement::operator==(const Arrangement &other) const
{
    return std::equal(std::begin(places), std::end(places), std::begin(other.places))
           && std::equal(std::begin(heights), std::end(heights), std::begin(other.heights))
           && fontHeight == other.fontHeight;
}

// The status bar repaints itself whole at each layout request, for the
// frames it draws around its panels; every change of the status text
// brings one. When no panel moved or asks for another height, the frames
// stand as they were and the panel whose text changed repaints itself.
bool StatusBar::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest) {
        const Arrangement now = arrangement();
        if (now == m_arranged)
            return QWidget::event(event);
        m_arranged = now;
    }
    return QStatusBar::event(event);
}

// Asking the windowing system for the key states waits until the first
// screen is painted.
void StatusBar::paintEvent(QPaintEvent *event)
{
    QStatusBar::paintEvent(event);
    if (m_painted)
        return;
    m_painted = true;
    QTimer::singleShot(0, m_locks, &LockWatch::start);
}

} // namespace kalmora
