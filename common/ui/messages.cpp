/*
 * Shows the program's dialogs through one replaceable service. The free functions at the end hold
 * no dialog code: they forward to MessageService::current(), which is the Qt implementation here
 * until install() puts another in its place. The Qt dialogs are built on the stack and run
 * modally, so a call returns only once the user has answered. Boxes are widened for their title
 * after it is set and before they are run.
 */
#include "common/ui/messages.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QStandardPaths>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

namespace kalmora {

namespace {

// Null when no window of the program is active; the dialog then opens without a parent.
QWidget *dialogParent() { return QApplication::activeWindow(); }

// Only the Qt dialogs convert line breaks; another service receives the prompt with its "\r\n".
QString displayed(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

class DialogService final : public MessageService {
public:
    void message(const QString &prompt, int icon, const QString &title) override
    {
        // A number that is not one of the four shows a box without an icon.
        QMessageBox::Icon kind = QMessageBox::NoIcon;
        switch (icon) {
        case IconCritical: kind = QMessageBox::Critical; break;
        case IconQuestion: kind = QMessageBox::Question; break;
        case IconExclamation: kind = QMessageBox::Warning; break;
        case IconInformation: kind = QMessageBox::Information; break;
        default: break;
        }
        QMessageBox box(kind, title, displayed(prompt), QMessageBox::Ok, dialogParent());
        widenForTitle(box);
        box.exec();
    }

    // Cancelling and confirming an empty line both give an empty text, so callers cannot tell them
    // apart by isEmpty().
    QString input(const QString &prompt, const QString &title) override
    {
        QInputDialog box(dialogParent());
        box.setWindowTitle(title);
        box.setLabelText(displayed(prompt));
        box.setTextValue(QString());
        widenForTitle(box);
        return box.exec() == QDialog::Accepted ? box.textValue() : QString();
    }

    // True once the desktop's launcher (xdg-open) is started: whether it
    // then finds a program for the file type is the desktop's to say.
    bool openDocument(const QString &path) override
    {
        // fromLocalFile() keeps characters such as "#" as part of the file name, where parsing the
        // path as a URL would cut it there.
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }

    QString saveFileName(const QString &title, const QString &suggestedName, const QStringList &filters,
                         QString *chosenFilter) override
    {
        QFileDialog dialog(dialogParent(), title);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters(filters);
        // The filter's extension is added before the dialog asks whether to
        // replace a file, so that the file it asks about is the one written.
        const auto suffixOf = [](const QString &filter) {
            // "Document PDF (*.pdf)" is cut after "(*." to "pdf)", then before ")" to "pdf". This
            // reads one pattern per filter; a filter without "(*." gives no suffix.
            return filter.section(QStringLiteral("(*."), 1).section(u')', 0, 0);
        };
        // value(0) gives an empty text for an empty list instead of failing. Later choices of
        // filter go through the connection below.
        dialog.setDefaultSuffix(suffixOf(filters.value(0)));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, suffixOf](const QString &filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
        // Set before selectFile(), so that a suggested name without a path is placed in this
        // folder.
        dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        dialog.selectFile(suggestedName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        if (chosenFilter)
            *chosenFilter = dialog.selectedNameFilter();
        return dialog.selectedFiles().constFirst();
    }

    void printPreview(const QString &title, const std::function<void(QPrinter &)> &paint) override
    {
        // Declared before the dialog, which keeps a pointer to it, so that it is destroyed after
        // the dialog.
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(title);
        QPrintPreviewDialog dialog(&printer, dialogParent());
        dialog.setWindowTitle(title);
        // The preview asks again whenever it has to be redrawn, for instance after a change of
        // page layout, so `paint` can run several times and must draw the whole document each
        // time. Holding it by reference works because exec() ends before this method returns.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&paint](QPrinter *onPrinter) { paint(*onPrinter); });
        dialog.exec();
    }
};

DialogService g_dialogs;
MessageService *g_current = &g_dialogs;

} // namespace

// A service that shows no dialogs answers them as cancelled.
QString MessageService::saveFileName(const QString &, const QString &, const QStringList &, QString *) { return {}; }

// `paint` is not called at all, so callers cannot count on its side effects.
void MessageService::printPreview(const QString &, const std::function<void(QPrinter &)> &) {}

MessageService &MessageService::current() { return *g_current; }

// Only the pointer is kept: the service must live until another one, or nullptr, is installed.
void MessageService::install(MessageService *service) { g_current = service ? service : &g_dialogs; }

void messageBox(const QString &prompt, int icon, const QString &title)
{
    MessageService::current().message(prompt, icon, title);
}

void errorBox(const QString &prompt) { messageBox(prompt, IconExclamation, kErrorTitle); }

void overflowBox()
{
    errorBox(QStringLiteral("Le résultat est trop grand pour être calculé."));
}

QString inputBox(const QString &prompt, const QString &title)
{
    return MessageService::current().input(prompt, title);
}

bool openDocument(const QString &path) { return MessageService::current().openDocument(path); }

QString saveFileName(const QString &title, const QString &suggestedName, const QStringList &filters,
                     QString *chosenFilter)
{
    return MessageService::current().saveFileName(title, suggestedName, filters, chosenFilter);
}

void printPreview(const QString &title, const std::function<void(QPrinter &)> &paint)
{
    MessageService::current().printPreview(title, paint);
}

QString joinLines(const QStringList &lines) { return lines.join(QStringLiteral("\r\n")); }

// Title bars write in a bold font a little larger than the dialog's, and
// keep about 120 pixels for the icon and the buttons.
int titleBarWidth(const QString &title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    // QFontInfo gives the real pixel size, where QFont::pixelSize() is -1 for a font set in
    // points. The division is whole: 13 pixels become 65 / 4 = 16.
    font.setPixelSize(QFontInfo(font).pixelSize() * 5 / 4);
    return QFontMetrics(font).horizontalAdvance(title) + 120;
}

// Reads the title from the box, so it must already be set. QMessageBox works out its own fixed
// size from its grid and would override a minimum width; an empty row across all columns, as wide
// as the title needs, widens the grid itself. Boxes without a grid layout take the minimum width.
void widenForTitle(QDialog &box)
{
    const int width = titleBarWidth(box.windowTitle());
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    else
        box.setMinimumWidth(width);
}

} // namespace kalmora
