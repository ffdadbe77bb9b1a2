#include "app/shell/kalmora.h"
#include "app/frame/calcwindow.h"
#include "app/shell/calcwindows.h"
#include "app/shell/infoboxes.h"
#include "app/shell/menukeys.h"
#include "app/shell/statusbar.h"

#include "common/ui/messages.h"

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
    // A calculator window larger than the QMdiArea's viewport (a small
    // screen, a large zoom) scrolls, so none of it is ever out of reach.
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    setStatusBar(m_statusBar);
    buildMenus();
    keepRoomForWindowButtons();
    addWindowKeys();
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &Kalmora::subWindowActivated);
    connect(m_windows, &CalcWindows::opening, this,
            [this](CalcKind, QMdiSubWindow *sub, CalcWindow *window) { calcWindowOpening(sub, window); });
    setStatusText(kMenuBarText);
}

Kalmora::~Kalmora()
{
    // The QMdiArea closes its sub-windows while this window is half
    // destroyed: nothing of theirs may reach it any more.
    disconnect(m_mdi, nullptr, this, nullptr);
    m_mdi->viewport()->removeEventFilter(this);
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
}

// The main window's keys (Qt::WindowShortcut): the menu bar's, Ctrl+F6 and
// Ctrl+Shift+F6 for the next and the previous calculator window, and the
// zoom. Ctrl+F4 and Ctrl+W, which close the active one, are the "Fermer"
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
} // namespace

void Kalmora::zoomBy(int step)
{
    setZoom(step == 0 ? CalcWindow::kSmallestZoom : zoom() + step * kZoomStep);
    QSettings().setValue(kZoomKey, zoom());
}

void Kalmora::setZoom(int percent) { m_windows->setZoom(percent); }

int Kalmora::zoom() const { return m_windows->zoom(); }

void Kalmora::restoreZoom() { setZoom(QSettings().value(kZoomKey, CalcWindow::kSmallestZoom).toInt()); }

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
    if (!window)
        return;
    // What the activation uncovers the QMdiArea repaints by itself.
    setStatusText(kTabBarText);
}

bool Kalmora::eventFilter(QObject *watched, QEvent *event)
{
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
