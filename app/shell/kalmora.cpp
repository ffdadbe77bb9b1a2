#include "app/shell/kalmora.h"
#include "app/frame/calcwindow.h"
#include "app/shell/calcwindows.h"
#include "app/shell/detailpanel.h"
#include "app/shell/infoboxes.h"
#include "app/shell/menukeys.h"
#include "app/shell/statusbar.h"

#include "common/ui/messages.h"
#include "common/ui/zoom.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSettings>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace kalmora {

const QString kMenuBarText = QStringLiteral(" Prêt. Veuillez choisir un programme dans la barre de menus.");
const QString kLoadingText = QStringLiteral(" Chargement en cours, veuillez patienter...");
const QString kTabBarText = QStringLiteral(" Prêt. Veuillez choisir une application dans la barre d'onglets.");
const QString kCloseHintText =
    QStringLiteral(" Pour décharger l'application, veuillez cliquer sur le bouton à la croix.");

Kalmora::Kalmora(QWidget *parent)
    : QMainWindow(parent), m_mdi(new QMdiArea(this)), m_statusBar(new StatusBar(this)),
      m_windows(new CalcWindows(m_mdi))
{
    setObjectName(QStringLiteral("Kalmora"));
    setWindowTitle(kProgramName);
    m_mdi->setObjectName(QStringLiteral("MDIArea"));
    m_mdi->setBackground(QColor(128, 128, 128));
    // A maximised calculator window fills the viewport and scrolls inside
    // its own QScrollArea; the QMdiArea scrolls to sub-windows left out of
    // its viewport (minimised ones on a small screen).
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    setStatusBar(m_statusBar);
    buildMenus();
    keepRoomForWindowButtons();
    addWindowKeys();
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &Kalmora::subWindowActivated);
    m_mdi->installEventFilter(this);   // its resizes, for the zoom that fits
    connect(m_windows, &CalcWindows::opening, this,
            [this](CalcKind, QMdiSubWindow *sub, CalcWindow *window) { calcWindowOpening(sub, window); });
    setStatusText(kMenuBarText);
}

Kalmora::~Kalmora()
{
    if (m_detail)
        m_detail->saveState(*this);
    // The QMdiArea closes its sub-windows while this window is half
    // destroyed: nothing of theirs may reach it any more.
    disconnect(m_mdi, nullptr, this, nullptr);
    m_mdi->viewport()->removeEventFilter(this);
    m_mdi->removeEventFilter(this);
    m_windows->setBuildingAhead(false);
    for (QMdiSubWindow *sub : m_mdi->findChildren<QMdiSubWindow *>())
        sub->removeEventFilter(this);
}

void Kalmora::buildMenus()
{
    QMenuBar *bar = menuBar();
    for (CalcKind kind : kAllKinds) {
        const WindowDesign &design = windowDesign(kind);
        QAction *action = bar->addAction(withMnemonic(design.menuCaption));
        action->setObjectName(design.menuName);
        connect(action, &QAction::triggered, this, [this, kind] { openCalculator(kind); });
    }

    auto item = [this](QMenu *menu, const char *name, const QString &caption, auto slot) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QString::fromUtf8(name));
        connect(action, &QAction::triggered, this, slot);
    };
    QMenu *about = bar->addMenu(withMnemonic(QStringLiteral("A propos")));
    about->setObjectName(QStringLiteral("mnuApropos"));
    about->menuAction()->setObjectName(QStringLiteral("mnuApropos"));
    item(about, "mnuProgramme", QStringLiteral("Programme"), &showProgramBox);
    item(about, "mnuAuteur", QStringLiteral("Auteur"), &Kalmora::mnuAuteurClick);
    item(about, "mnuMaster", QStringLiteral("Brenlo"), &showBrenloBox);
    item(about, "MnuCopyrit", QStringLiteral("Droits d'auteur"), &showCopyrightBox);

    QMenu *info = bar->addMenu(withMnemonic(QStringLiteral("?")));
    info->setObjectName(QStringLiteral("mnuIntero"));
    info->menuAction()->setObjectName(QStringLiteral("mnuIntero"));
    item(info, "MnuReso", QStringLiteral("Résolution"), &showResolutionBox);
    item(info, "MnuAide", QStringLiteral("Aide"), &showHelpBox);
    item(info, "MnuAfas", QStringLiteral("AFAS"), &showAfasBox);
    item(info, "MnuRush", QStringLiteral("RUSh"), &showRushBox);
    // Checked while the panel shows, its own close button included.
    m_detailAction = info->addAction(QStringLiteral("Détail du calcul"));
    m_detailAction->setObjectName(QStringLiteral("mnuDetail"));
    m_detailAction->setCheckable(true);
    m_detailAction->setShortcut(QKeySequence(Qt::Key_F1));
    connect(m_detailAction, &QAction::triggered, this, &Kalmora::mnuDetailClick);

    // The currency amounts are written in: two exclusive checkable items of a
    // QActionGroup, kept in step with the currency however it changes.
    QMenu *money = info->addMenu(QStringLiteral("Monnaie"));
    money->setObjectName(QStringLiteral("mnuMonnaie"));
    money->menuAction()->setObjectName(QStringLiteral("mnuMonnaie"));
    auto *currencies = new QActionGroup(money);
    auto currencyItem = [&](const char *name, const QString &caption, Currency chosen) {
        QAction *action = money->addAction(caption);
        action->setObjectName(QString::fromUtf8(name));
        action->setCheckable(true);
        action->setChecked(currency() == chosen);
        currencies->addAction(action);
        connect(action, &QAction::triggered, this, [chosen] { chooseCurrency(chosen); });
        connect(&currencyNotifier(), &CurrencyNotifier::changed, action,
                [action, chosen] { action->setChecked(currency() == chosen); });
    };
    currencyItem("mnuFrancs", QStringLiteral("Francs (F)"), Currency::Francs);
    currencyItem("mnuEuros", QStringLiteral("Euros (€)"), Currency::Euros);
}

// The main window's keys (Qt::WindowShortcut): the menu bar's, Ctrl+F6 and
// Ctrl+Shift+F6 for the next and the previous calculator window, F6 between
// the work area and the panel "Détail du calcul", and the zoom. Ctrl+F4 and Ctrl+W, which close the active one, are the "Fermer"
// command of each calculator window's own menu (CalcSubWindow).
void Kalmora::addWindowKeys()
{
    new MenuKeys(this);
    auto key = [this](const QKeySequence &sequence, auto slot) {
        auto *shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    key(QKeySequence(Qt::CTRL | Qt::Key_F6), [this] { m_mdi->activateNextSubWindow(); });
    key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), [this] { m_mdi->activatePreviousSubWindow(); });
    key(QKeySequence(Qt::SHIFT | Qt::Key_F10), [this] { shiftF10Press(); });
    key(QKeySequence(Qt::Key_F6), [this] {
        if (m_detail)
            m_detail->f6Press();
    });
    key(QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { zoomBy(1); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { zoomBy(1); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { zoomBy(-1); });
    key(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { zoomBy(0); });
}

// Shift+F10 opens the context menu of the control that has the focus, as
// the Menu key does: the window's QWidgetWindow takes a keyboard
// QContextMenuEvent to the focus widget, placed on its current cell, item or
// caret (Qt::ImCursorRectangle).
void Kalmora::shiftF10Press()
{
    QWindow *handle = windowHandle();
    if (!handle)
        return;
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), QPoint(), Qt::ShiftModifier);
    QCoreApplication::sendEvent(handle, &event);
}

// A maximised window's buttons stand at the right of the menu bar, which
// grows to hold them. The menu bar is given that height from the start: the
// QMdiArea then keeps its size as windows open and close, and the windows
// built ahead are built at the size they are shown at, the first one too.
void Kalmora::keepRoomForWindowButtons()
{
    QMenuBar *bar = menuBar();
    const QStyle *style = bar->style();
    QStyleOptionComplex buttons;
    buttons.initFrom(bar);
    buttons.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
    const int side = style->pixelMetric(QStyle::PM_TitleBarButtonSize, &buttons, m_mdi);
    const int buttonsHeight = style->sizeFromContents(QStyle::CT_MdiControls, &buttons, QSize(3 * side, side), m_mdi).height();
    const int margins = 2 * style->pixelMetric(QStyle::PM_MenuBarVMargin, nullptr, bar)
                        + 2 * style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar)
                        + style->styleHint(QStyle::SH_MainWindow_SpaceBelowMenuBar, nullptr, bar);
    bar->setMinimumHeight(qMax(bar->sizeHint().height(), buttonsHeight + margins));
}

namespace {
constexpr int kZoomStep = 25;   // percent
const QString kZoomKey = QStringLiteral("zoom");
// The currency chosen, kept beside the zoom: "euros", or francs for any
// other value and when none was saved.
const QString kCurrencyKey = QStringLiteral("currency");
const QString kEurosValue = QStringLiteral("euros");
const QString kFrancsValue = QStringLiteral("francs");
} // namespace

// The open windows show the new sign at once (CurrencyNotifier::changed);
// the choice is kept for the next run.
void Kalmora::chooseCurrency(Currency chosen)
{
    setCurrency(chosen);
    QSettings().setValue(kCurrencyKey, chosen == Currency::Euros ? kEurosValue : kFrancsValue);
}

// A zoom stepped to is kept for the next run; the zoom that fits is not
// saved, so that the next run fits its own screen.
void Kalmora::zoomBy(int step)
{
    if (step == 0) {
        QSettings().remove(kZoomKey);
        fitZoom();
        return;
    }
    setZoom(zoom() + step * kZoomStep);
    QSettings().setValue(kZoomKey, zoom());
}

void Kalmora::setZoom(int percent)
{
    m_zoomFitting = false;
    m_windows->setZoom(percent);
}

int Kalmora::zoom() const { return m_windows->zoom(); }

void Kalmora::restoreZoom()
{
    setCurrency(QSettings().value(kCurrencyKey).toString() == kEurosValue ? Currency::Euros : Currency::Francs);
    const QVariant saved = QSettings().value(kZoomKey);
    bool ok = false;
    const int percent = saved.toInt(&ok);
    if (ok)
        setZoom(percent);
    else
        fitZoom();
    if (DetailPanel::wasShown())
        detailPanel()->showAtSavedSize(*this);
}

DetailPanel *Kalmora::detailPanel()
{
    if (!m_detail) {
        m_detail = new DetailPanel(this);
        m_detail->place(*this);
        connect(m_detail->toggleViewAction(), &QAction::toggled, m_detailAction, &QAction::setChecked);
        m_detail->follow(calcWindowOf(m_mdi->currentSubWindow()));
    }
    return m_detail;
}

void Kalmora::mnuDetailClick(bool shown)
{
    DetailPanel *panel = detailPanel();
    if (shown) {
        panel->showAtSavedSize(*this);
    } else {
        panel->saveState(*this);   // its size, kept while it was shown
        panel->hide();
    }
    panel->saveState(*this);
}

// The work area is the QMdiArea's viewport without scroll bars, which a
// maximised calculator window fills.
void Kalmora::fitZoom()
{
    m_zoomFitting = true;
    m_windows->setZoom(fittingZoom(m_mdi->maximumViewportSize(), CalcWindow::largestWholeSize(),
                                   CalcWindow::kSmallestZoom, CalcWindow::kLargestZoom, kZoomStep));
}

QString Kalmora::statusText() const { return m_statusBar->text(); }

void Kalmora::setStatusText(const QString &text) { m_statusBar->setText(text); }

CalcWindow *Kalmora::calcWindow(CalcKind kind) const { return m_windows->calcWindow(kind); }

QMdiSubWindow *Kalmora::subWindow(CalcKind kind) const { return m_windows->subWindow(kind); }

void Kalmora::openCalculator(CalcKind kind)
{
    setStatusText(kLoadingText);
    // Seen while the window is being built, not at the next idle: the text's
    // panel alone is painted at once.
    m_statusBar->panel(1)->repaint();
    if (QMdiSubWindow *sub = subWindow(kind)) {
        if (m_mdi->activeSubWindow() == sub)
            setStatusText(kTabBarText);
        else
            m_mdi->setActiveSubWindow(sub);
        if (sub->isMinimized())
            sub->showMaximized();
        return;
    }
    m_windows->open(kind);
    // The menu bar keeps the height it takes with a maximised window's
    // buttons (see keepRoomForWindowButtons), here as they really are.
    QMenuBar *bar = menuBar();
    bar->setMinimumHeight(bar->sizeHint().height());
}

// In the QMdiArea, not shown yet.
void Kalmora::calcWindowOpening(QMdiSubWindow *sub, CalcWindow *window)
{
    sub->installEventFilter(this);
    connect(window, &CalcWindow::tabClicked, this, [this] { setStatusText(kCloseHintText); });
    connect(window, &CalcWindow::windowRequested, this, &Kalmora::openCalculator);
}

void Kalmora::subWindowActivated(QMdiSubWindow *window)
{
    // The focus going to the panel or out of the program leaves the panel
    // on the window it follows.
    if (!window)
        return;
    if (m_detail)
        m_detail->follow(calcWindowOf(window));
    // What the activation uncovers the QMdiArea repaints by itself.
    setStatusText(kTabBarText);
}

bool Kalmora::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_mdi) {
        if (event->type() == QEvent::Resize && m_zoomFitting)
            fitZoom();
        return QMainWindow::eventFilter(watched, event);
    }
    auto *sub = qobject_cast<QMdiSubWindow *>(watched);
    if (!sub)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize:
        setStatusText(sub->isMinimized() ? kMenuBarText : kTabBarText);
        break;   // a new size is painted whole by the toolkit itself
    case QEvent::WindowStateChange: {
        const auto *change = static_cast<QWindowStateChangeEvent *>(event);
        if (sub->isMinimized())
            setStatusText(kMenuBarText);
        else if (change->oldState() & Qt::WindowMinimized) {
            setStatusText(kTabBarText);
            // Calculator windows live maximised: restoring one brings it back so.
            if (!(sub->windowState() & Qt::WindowMaximized))
                QTimer::singleShot(0, sub, [sub] { sub->showMaximized(); });
        }
        break;
    }
    case QEvent::Close:
        setStatusText(kMenuBarText);
        // Another window activated after this one closes is followed then.
        if (m_detail && m_detail->followed() == calcWindowOf(sub))
            m_detail->follow(nullptr);
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void Kalmora::closeEvent(QCloseEvent *event)
{
    // Closing the program closes every calculator window; nothing is asked.
    m_mdi->closeAllSubWindows();
    QMainWindow::closeEvent(event);
}

void Kalmora::mnuAuteurClick()
{
    auto *dialog = new Auteur(this);
    dialog->setModal(true);
    dialog->show();
}

} // namespace kalmora
