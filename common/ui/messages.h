// Every message box and input box of the program goes through this service,
// so that the acceptance runner can record and answer them.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QPrinter;
class QWidget;

namespace kalmora {

// Icon numbers of the message boxes.
enum MessageIcon { IconCritical = 16, IconQuestion = 32, IconExclamation = 48, IconInformation = 64 };

inline const QString kProgramName = QStringLiteral("Kalmora 96");
inline const QString kErrorTitle = QStringLiteral(" Erreur.");
inline const QString kWarningTitle = QStringLiteral(" Avertissement.");

class MessageService {
public:
    virtual ~MessageService() = default;
    // Modal box with one OK button. Line breaks in the prompt are "\r\n".
    virtual void message(const QString &prompt, int icon, const QString &title) = 0;
    // Modal box with an empty entry line, OK and "Annuler"; the empty text when cancelled.
    virtual QString input(const QString &prompt, const QString &title) = 0;
    // Hands a document to the desktop's program for its file type; false
    // when the desktop has no way to open documents.
    virtual bool openDocument(const QString &path) = 0;
    // A save dialog offering `filters` ("Document PDF (*.pdf)"), the first
    // one chosen at first: the file name given, the empty text when
    // cancelled; `chosenFilter` gets the filter chosen.
    virtual QString saveFileName(const QString &title, const QString &suggestedName, const QStringList &filters,
                                 QString *chosenFilter);
    // The print dialog with its preview (QPrintPreviewDialog) on an A4
    // portrait QPrinter; `paint` paints the pages on the printer.
    virtual void printPreview(const QString &title, const std::function<void(QPrinter &)> &paint);

    static MessageService &current();
    // Installs a service (not owned); nullptr puts the real dialogs back.
    static void install(MessageService *service);
};

// Shorthands used by the calculators.
void messageBox(const QString &prompt, int icon, const QString &title);
void errorBox(const QString &prompt);            // icon 48, title " Erreur."
void overflowBox();                              // a result beyond what can be computed
QString inputBox(const QString &prompt, const QString &title = kProgramName);
bool openDocument(const QString &path);
QString saveFileName(const QString &title, const QString &suggestedName, const QStringList &filters,
                     QString *chosenFilter = nullptr);
void printPreview(const QString &title, const std::function<void(QPrinter &)> &paint);

// Lines joined by "\r\n", as the prompts of the program are written.
QString joinLines(const QStringList &lines);

// The width a box needs for its whole title to show in its title bar: the
// title in a title bar's font, with room for the bar's icon and buttons.
int titleBarWidth(const QString &title);
// Makes a box at least that wide.
void widenForTitle(QDialog &box);

} // namespace kalmora
