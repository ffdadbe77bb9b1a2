#include "app/statusbar.h"
#include "app/keylocks.h"

#include "common/twips.h"

#include <QDateTime>
#include <QLabel>
#include <QTimer>

namespace kalmora {

namespace {
constexpr int kTextPanelMinTwips = 6440;
constexpr int kPanelTwips = 1000;
}

StatusBar::StatusBar(QWidget *parent) : QStatusBar(parent), m_clock(new QTimer(this))
{
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    const QString labels[6] = {QStringLiteral(" "), QString(), QString(),
                               QStringLiteral("NUM"), QStringLiteral("MAJ"), QStringLiteral("DEFIL")};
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
    connect(m_clock, &QTimer::timeout, this, &StatusBar::refreshPanels);
    m_clock->start(1000);
    refreshPanels();
}

QString StatusBar::text() const { return m_panels[0]->text(); }

void StatusBar::setText(const QString &text) { m_panels[0]->setText(text); }

void StatusBar::refreshPanels()
{
    const QDateTime now = QDateTime::currentDateTime();
    m_panels[1]->setText(now.toString(QStringLiteral("dd/MM/yy")));
    m_panels[2]->setText(now.toString(QStringLiteral("HH:mm")));
    const LockStates locks = readLockStates();
    m_panels[3]->setEnabled(locks.num);
    m_panels[4]->setEnabled(locks.caps);
    m_panels[5]->setEnabled(locks.scroll);
}

} // namespace kalmora
