/*
 * Shows the followed window's working in a dock and keeps it current. A newly followed window,
 * that window's workingChanged signal and a change of currency all lead to refresh(), which only
 * marks the text stale while the panel is hidden; showEvent() then catches up. The text holds
 * no-break spaces on screen and gets ordinary ones back before it is compared, returned or copied.
 * Through QSettings, saveState() leaves what wasShown(), place() and showAtSavedSize() read.
 */
#include "app/shell/detailpanel.h"
#include "app/frame/calcwindow.h"
#include "common/core/currency.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QSettings>
#include <QVBoxLayout>

namespace kalmora {

namespace {
const QString kShownKey = QStringLiteral("detail/shown");
const QString kAreaKey = QStringLiteral("detail/area");
const QString kSizeKey = QStringLiteral("detail/size");
// The panel's text: figures are laid out whole, a line never breaking inside
// "1 000,00 F" (the thousands' and the sign's spaces shown as no-break
// spaces); what is copied has the ordinary spaces the program writes.
class DetailText final : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

    static QString shown(const QString &text)
    {
        // Matches a space with a digit before it and a digit, a lone F, € or % after it: both
        // spaces of "1 000,00 F" match, the one in "12 Fois" does not. The lookarounds take in no
        // characters, so only the space is replaced.
        static const QRegularExpression figureSpace(QStringLiteral("(?<=\\d) (?=\\d|F\\b|€|%)"));
        return QString(text).replace(figureSpace, QString(kNoBreakSpace));
    }
    static QString written(QString shownText)
    {
        // Qt separates paragraphs with U+2029 in selectedText() and toRawText(), hence the second
        // replacement.
        return shownText.replace(kNoBreakSpace, u' ').replace(QChar::ParagraphSeparator, u'\n');
    }

protected:
    QMimeData *createMimeDataFromSelection() const override
    {
        QMimeData *data = QPlainTextEdit::createMimeDataFromSelection();
        data->setText(written(data->text()));
        return data;
    }

private:
    static constexpr QChar kNoBreakSpace{0x00A0};
};

} // namespace

DetailPanel::DetailPanel(QWidget *parent) : QDockWidget(QStringLiteral("Détail du calcul"), parent)
{
    setObjectName(QStringLiteral("dockDetail"));
    auto *body = new QWidget(this);
    txtDetail = new DetailText(body);
    txtDetail->setObjectName(QStringLiteral("txtDetail"));
    txtDetail->setReadOnly(true);
    // Must follow setReadOnly(), which resets these flags and would leave out selection by
    // keyboard.
    txtDetail->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtDetail->setAccessibleName(windowTitle());
    auto *copy = new QPushButton(QStringLiteral("Copier"), body);
    copy->setObjectName(QStringLiteral("cmdCopier"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy);
    auto *layout = new QVBoxLayout(body);
    layout->addWidget(txtDetail);
    layout->addLayout(buttons);
    setWidget(body);
    connect(copy, &QPushButton::clicked, this, &DetailPanel::cmdCopierClick);
    connect(&currencyNotifier(), &CurrencyNotifier::changed, this, &DetailPanel::refresh);
    hide();
}

void DetailPanel::follow(CalcWindow *window)
{
    // A null window goes on even when m_window is null: the QPointer clears itself when its window
    // is deleted, and the old working must then leave the panel.
    if (window == m_window && m_window)
        return;
    // Otherwise each return to a window would add one more connection, and one more refresh per
    // change.
    disconnect(m_watch);
    m_window = window;
    if (window)
        m_watch = connect(window, &CalcWindow::workingChanged, this, &DetailPanel::refresh);
    refresh();
}

// The text is laid out only while the panel shows: hidden, it costs the
// windows' results nothing. A working written before the currency changed
// shows the chosen currency's sign.
void DetailPanel::refresh()
{
    m_stale = true;
    if (isHidden())
        return;
    m_stale = false;
    const QString text = m_window && !m_window->working().isEmpty() ? withCurrencySign(m_window->working().text())
                                                                   : kNoWorkingText;
    // Setting an equal text again would lose the reader's selection and scroll position.
    if (DetailText::written(txtDetail->document()->toRawText()) != text)
        txtDetail->setPlainText(DetailText::shown(text));
}

void DetailPanel::showEvent(QShowEvent *event)
{
    QDockWidget::showEvent(event);
    if (m_stale)
        refresh();
}

QString DetailPanel::text() const { return DetailText::written(txtDetail->toPlainText()); }

// The selection when there is one, the whole working otherwise.
void DetailPanel::cmdCopierClick()
{
    const QString selected = txtDetail->textCursor().selectedText();
    QApplication::clipboard()->setText(DetailText::written(selected.isEmpty() ? txtDetail->toPlainText() : selected));
}

void DetailPanel::f6Press()
{
    if (isHidden())
        return;
    QWidget *focus = QApplication::focusWidget();
    if (focus && isAncestorOf(focus)) {
        // If that control has been deleted meanwhile, or nothing had the focus before, the focus
        // stays in the panel.
        if (m_focusBefore)
            m_focusBefore->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_focusBefore = focus;
    txtDetail->setFocus(Qt::OtherFocusReason);
}

bool DetailPanel::wasShown() { return QSettings().value(kShownKey, false).toBool(); }

void DetailPanel::place(QMainWindow &mainWindow)
{
    // The stored number may be anything, so only the three other sides are accepted as they are;
    // 0, for one, docks the panel on the right.
    const int area = QSettings().value(kAreaKey, int(Qt::RightDockWidgetArea)).toInt();
    const Qt::DockWidgetArea side =
        area == Qt::LeftDockWidgetArea || area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea
            ? Qt::DockWidgetArea(area)
            : Qt::RightDockWidgetArea;
    mainWindow.addDockWidget(side, this);
    hide();
}

void DetailPanel::showAtSavedSize(QMainWindow &mainWindow)
{
    show();
    const QSize size = QSettings().value(kSizeKey).toSize();
    if (!size.isValid())
        return;
    const Qt::DockWidgetArea side = mainWindow.dockWidgetArea(this);
    // Only the dimension across the dock's side can be set: a saved 300 by 200 gives a height of
    // 200 at the bottom, a width of 300 on the left.
    const bool across = side == Qt::TopDockWidgetArea || side == Qt::BottomDockWidgetArea;
    mainWindow.resizeDocks({this}, {across ? size.height() : size.width()}, across ? Qt::Vertical : Qt::Horizontal);
}

void DetailPanel::saveState(const QMainWindow &mainWindow) const
{
    QSettings settings;
    settings.setValue(kShownKey, !isHidden());
    settings.setValue(kAreaKey, int(mainWindow.dockWidgetArea(const_cast<DetailPanel *>(this))));
    // A hidden panel leaves the size saved earlier in place.
    if (!isHidden())
        settings.setValue(kSizeKey, size());
}

} // namespace kalmora
