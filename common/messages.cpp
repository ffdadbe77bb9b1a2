/*
 * Routes message boxes, text prompts and document openings through one replaceable MessageService.
 * The free functions call MessageService::current(), which is the built-in Qt dialog service until
 * install() puts another in its place.
 */
#include "common/messages.h"

#include <QApplication>
#include <QDesktopServices>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

namespace kalmora {

namespace {

QWidget *dialogParent() { return QApplication::activeWindow(); }

// Prompts may carry CR LF breaks, as joinLines makes them; the dialogs are given plain line feeds.
QString displayed(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

class DialogService final : public MessageService {
public:
    void message(const QString &prompt, int icon, const QString &title) override
    {
        // An icon value outside the four cases shows a box without an icon.
        QMessageBox::Icon kind = QMessageBox::NoIcon;
        switch (icon) {
        case IconCritical: kind = QMessageBox::Critical; break;
        case IconQuestion: kind = QMessageBox::Question; break;
        case IconExclamation: kind = QMessageBox::Warning; break;
        case IconInformation: kind = QMessageBox::Information; break;
        default: break;
        }
        QMessageBox box(kind, title, displayed(prompt), QMessageBox::Ok, dialogParent());
        box.exec();
    }

    QString input(const QString &prompt, const QString &title) override
    {
        bool ok = false;
        const QString text = QInputDialog::getText(dialogParent(), title, displayed(prompt),
                                                   QLineEdit::Normal, QString(), &ok);
        // Cancelling gives an empty string, so isEmpty() cannot tell it from an empty entry
        // accepted with OK.
        return ok ? text : QString();
    }

    void openDocument(const QString &path) override
    {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
};

DialogService g_dialogs;
MessageService *g_current = &g_dialogs;

} // namespace

MessageService &MessageService::current() { return *g_current; }

// Null brings back the built-in dialogs. Only the pointer is kept, so an installed service must
// stay alive until it is replaced.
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

void openDocument(const QString &path) { MessageService::current().openDocument(path); }

QString joinLines(const QStringList &lines) { return lines.join(QStringLiteral("\r\n")); }

} // namespace kalmora
