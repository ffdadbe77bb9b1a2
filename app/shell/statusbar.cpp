/*
 * Builds six sunken panels and keeps them current. A single-shot timer drives the date and time,
 * each refresh setting the next wake-up. The lock panels start dimmed and follow
 * LockWatch::changed, from a watch started only after the first paint.
 */
#include "app/shell/statusbar.h"
#include "app/shell/keylocks.h"

#include "common/ui/twips.h"

#include <QDateTime>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace kalmora {

namespace {
constexpr int kTextPanelMinTwips = 6440;
constexpr int kPanelTwips = 1000;
} // namespace

StatusBar::StatusBar(QWidget *parent)
    : QStatusBar(parent), m_clock(new QTimer(this)), m_locks(new LockWatch(this))
{
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    const QString labels[6] = {QStringLiteral(" "), QString(), QString(),
                               QStringLiteral("NUM"), QStringLiteral("MAJ"), QStringLiteral("DEFIL")};
    // Panel 1 is added at the left; the others are permanent widgets, at the right, which
    // temporary messages don't cover.
    for (int i = 0; i < 6; ++i) {
        auto *label = new QLabel(labels[i], this);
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
    // Needs the panels filled in above, and starts the timer for the first time.
    refreshClock();
    connect(m_locks, &LockWatch::changed, this, &StatusBar::showLocks);
    showLocks(LockStates{});
}

QString StatusBar::text() const { return m_panels[0]->text(); }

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
    // At 45.250 s into the minute the wait is 60000 - 45250 + 20 = 14770 ms, ending 20 ms past the
    // change. A timer firing early merely sets another wait for the rest.
    m_clock->start(std::max(1, 60000 - intoMinute + 20));
}

void StatusBar::showLocks(const LockStates &states)
{
    // known is not consulted: default LockStates have all three flags false, which dims the
    // panels.
    m_panels[3]->setEnabled(states.num);
    m_panels[4]->setEnabled(states.caps);
    m_panels[5]->setEnabled(states.scroll);
}

// Asking the windowing system for the key states waits until the first
// screen is painted.
void StatusBar::paintEvent(QPaintEvent *event)
{
    QStatusBar::paintEvent(event);
    if (m_painted)
        return;
    m_painted = true;
    // Runs from the event loop once this paint has returned; m_painted keeps later paints from
    // queueing it again.
    QTimer::singleShot(0, m_locks, &LockWatch::start);
}

} // namespace kalmora
