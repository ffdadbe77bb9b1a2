// The views of the two linked workbooks, each on a plain tab page: where the
// view and its label stand, the commands of the right click, the workbook
// handed to the desktop or the error box when it is missing, and when a
// fresh picture of the workbook is due.
#include "statistics/view/linkedview.h"

#include "common/ui/fields.h"
#include "common/ui/messages.h"
#include "common/ui/twips.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kalmora;
using namespace kalmora::statistics;

// addColumn and QFETCH carry the enum in a QVariant, which needs it known as a metatype. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(LinkedWorkbook)

namespace {

// Takes the place of the message boxes and the desktop: what would be shown or opened is written
// down for the slots to compare.
class Recorder final : public MessageService {
public:
    void message(const QString &prompt, int icon, const QString &title) override
    {
        // One string for a box, as icon|title|prompt: icon 48 with the title " Erreur." begins
        // "48| Erreur.|". Title and prompt go through a single arg() call, so a "%3" within the
        // title would not be replaced by the prompt.
        messages << QStringLiteral("%1|%2|%3").arg(icon).arg(title, prompt);
    }
    QString input(const QString &, const QString &) override { return QString(); }
    bool openDocument(const QString &path) override
    {
        documents << path;
        return desktopOpens;
    }

    QStringList messages;
    QStringList documents;
    bool desktopOpens = true;   // false: the desktop has no program for documents
};

const auto Tableaux = LinkedWorkbook::TableauxStatistiques;
const auto Pensions = LinkedWorkbook::PensionsAlimentaires;

// The commands of the view's context menu, as a right click opens it.
QMenu *openContextMenu(LinkedView *view)
{
    // sendEvent() returns once the view has handled the click, and the menu must then be open as
    // the active popup: a blocking exec() in the view would hold the test here. The result is null
    // when no QMenu is open.
    const QPoint at = view->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->mapToGlobal(at));
    QApplication::sendEvent(view, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

} // namespace

// The slots share one recorder and one documents folder. A slot that changes the folder, the
// desktop's answer or the environment puts it back through a scope guard.
class TstLinkedView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_documents.isValid());
        useDocumentsFolder(m_documents.path());
        MessageService::install(&m_recorder);
    }
    void cleanupTestCase() { MessageService::install(nullptr); }
    void init()
    {
        // Runs before each row of data, so a comparison sees the boxes and documents of that row
        // alone. desktopOpens isn't reset here: the slot that changes it does so.
        m_recorder.messages.clear();
        m_recorder.documents.clear();
    }

    void placedOnItsTab_data()
    {
        QTest::addColumn<LinkedWorkbook>("workbook");
        QTest::addColumn<QRect>("view");
        QTest::addColumn<QString>("labelName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("label");
        QTest::newRow("Statistique, tab Tableaux")
            << Tableaux << twipsRect(120, 480, 9735, 6015) << "Label17"
            << "Veuillez cliquer sur le tableau avec le bouton droit de la souris." << twipsRect(240, 6600, 4815, 255);
        QTest::newRow("Utilités, tab Pensions alimentaires")
            << Pensions << twipsRect(240, 600, 10695, 6255) << "Label50"
            << "Veuillez cliquer dans le tableau avec le bouton droit de la souris." << twipsRect(360, 6960, 4935, 255);
    }
    void placedOnItsTab()
    {
        QFETCH(LinkedWorkbook, workbook);
        QFETCH(QRect, view);
        QFETCH(QString, labelName);
        QFETCH(QString, caption);
        QFETCH(QRect, label);
        QWidget page;
        LinkedView *shown = addLinkedView(&page, workbook);
        QCOMPARE(shown->objectName(), QStringLiteral("OLE1"));
        QCOMPARE(shown->geometry(), view);
        QVERIFY(!shown->picture().isNull());
        auto *title = page.findChild<ClickLabel *>(labelName);
        QVERIFY(title);
        QCOMPARE(title->text(), caption);
        QCOMPARE(title->geometry(), label);
        QVERIFY(title->fontMetrics().horizontalAdvance(caption) <= title->width());
    }

    void rightClick_data()
    {
        QTest::addColumn<LinkedWorkbook>("workbook");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("document");   // handed to the desktop, or none
        QTest::addColumn<QString>("message");    // the error box, or none
        const QString missing = QStringLiteral("48| Erreur.|Le classeur «%1» est introuvable dans le dossier «%2».");
        for (const char *command : {"Ouvrir", "Modifier"}) {
            QTest::addRow("%s Tableaux statistiques", command)
                << Tableaux << command << true << "Tableaux statistiques.xls" << "";
            QTest::addRow("%s Pensions alimentaires", command)
                << Pensions << command << true << "Pensions alimentaires.xls" << "";
        }
        QTest::newRow("Tableaux statistiques missing")
            << Tableaux << "Ouvrir" << false << "" << missing.arg("Tableaux statistiques.xls", m_documents.path());
        QTest::newRow("Pensions alimentaires missing")
            << Pensions << "Modifier" << false << "" << missing.arg("Pensions alimentaires.xls", m_documents.path());
    }
    void rightClick()
    {
        QFETCH(LinkedWorkbook, workbook);
        QFETCH(QString, command);
        QFETCH(bool, present);
        QFETCH(QString, document);
        QFETCH(QString, message);
        QWidget page;
        LinkedView *view = addLinkedView(&page, workbook);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QFile file(view->documentPath());
        if (present)
            QVERIFY(file.open(QIODevice::WriteOnly));
        QMenu *menu = openContextMenu(view);
        QVERIFY(menu);
        QStringList commands;
        for (QAction *action : menu->actions())
            commands << action->text().remove(u'&');
        QCOMPARE(commands, (QStringList{"Ouvrir", "Modifier"}));
        for (QAction *action : menu->actions())
            if (action->text().remove(u'&') == command) {
                // Closing the menu chooses nothing, so the action is triggered by hand. Closed
                // first, the popup is out of the way when the command runs and can't be taken for
                // the next row's menu.
                menu->close();
                action->trigger();
            }
        // Done before the comparisons, because a failing QCOMPARE leaves the slot at once: a file
        // left in the shared folder would be found by the rows that expect it missing. Where none
        // was made, the call just returns false.
        file.remove();
        QCOMPARE(m_recorder.documents,
                 document.isEmpty() ? QStringList() : QStringList{QDir(m_documents.path()).filePath(document)});
        QCOMPARE(m_recorder.messages, message.isEmpty() ? QStringList() : QStringList{message});
    }

    // Something else than a workbook the user may read at its place, or no
    // program on the desktop to open it: each says so in its own box.
    void openWhatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("place");     // what is made at the workbook's path
        QTest::addColumn<bool>("desktopOpens");
        QTest::addColumn<bool>("handed");       // the workbook handed to the desktop
        QTest::addColumn<QString>("message");   // %1 the documents folder, %2 its other file
        // desktopOpens is true in this row and the next four, so their boxes have to come from the
        // look at the path, before the desktop is asked.
        QTest::newRow("a folder") << "folder" << true << false
                                  << "Dans le dossier «%1», «Tableaux statistiques.xls» est un dossier et non un "
                                     "classeur.";
        QTest::newRow("a loop of links")
            << "loop" << true << false
            << "Dans le dossier «%1», «Tableaux statistiques.xls» est un lien symbolique qui ramène à lui-même "
               "(une boucle de liens) : le classeur ne peut pas être ouvert.";
        QTest::newRow("a link to nothing")
            << "broken link" << true << false
            << "Dans le dossier «%1», «Tableaux statistiques.xls» est un lien symbolique vers «%2», qui n'existe "
               "pas.";
        QTest::newRow("a named pipe") << "pipe" << true << false
                                      << "Dans le dossier «%1», «Tableaux statistiques.xls» n'est pas un fichier "
                                         "ordinaire : il ne peut pas être ouvert comme un classeur.";
        QTest::newRow("a file the user may not read")
            << "unreadable" << true << false
            << "Vous n'avez pas le droit de lire le classeur «Tableaux statistiques.xls» du dossier «%1».";
        // Here a box and a handed document come together: the recorder lists the path before it
        // answers false, and the box follows from that answer.
        QTest::newRow("no program on the desktop for it")
            << "workbook" << false << true
            << "Aucun programme ne peut ouvrir le classeur «Tableaux statistiques.xls» : installez un tableur, "
               "LibreOffice Calc par exemple, et le paquet xdg-utils.";
    }
    void openWhatCannotBeOpened()
    {
        QFETCH(QString, place);
        QFETCH(bool, desktopOpens);
        QFETCH(bool, handed);
        QFETCH(QString, message);
        // Permission bits don't stop root, so the file would open and the row's box wouldn't come.
        // The effective id is the one that file access goes by.
        if (place == u"unreadable" && ::geteuid() == 0)
            QSKIP("root reads every file");
        QTemporaryDir folder;
        useDocumentsFolder(folder.path());
        m_recorder.desktopOpens = desktopOpens;
        // Runs on any way out, also after a failed check. Being declared after the temporary
        // folder, it is destroyed before it, so the shared folder is set again before this one is
        // deleted.
        const auto restore = qScopeGuard([this] {
            useDocumentsFolder(m_documents.path());
            m_recorder.desktopOpens = true;
        });
        QWidget page;
        LinkedView *view = addLinkedView(&page, Tableaux);
        const QString path = view->documentPath();
        const QString other = QDir(folder.path()).filePath(QStringLiteral("Ailleurs.xls"));
        if (place == u"folder") {
            QVERIFY(QDir().mkdir(path));
        } else if (place == u"loop") {
            // link(target, name) makes the second path point to the first: Ailleurs.xls leads to
            // the workbook's path, and that path leads back to Ailleurs.xls.
            QVERIFY(QFile::link(path, other));
            QVERIFY(QFile::link(other, path));
        } else if (place == u"broken link") {
            QVERIFY(QFile::link(other, path));
        } else if (place == u"pipe") {
            // Mode 0600 lets the user read the pipe, so the box must come from its kind and not
            // from its rights. Opening it for reading would wait for a writer, and a check made
            // that way would hang.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            if (place == u"unreadable")
                QVERIFY(file.setPermissions({}));
        }
        view->openWorkbook();
        QCOMPARE(m_recorder.documents, handed ? QStringList{path} : QStringList());
        // replace() and not arg(): some texts have no %2 and one has no %1 either, for which arg()
        // would print a warning.
        QCOMPARE(m_recorder.messages, QStringList{"48| Erreur.|" + message.replace("%1", folder.path()).replace("%2", other)});
    }

    // The documents folder the workbooks are looked for in is a folder that
    // exists: without HOME, in the account's home, not "/Documents".
    void userDocumentsFolder_data()
    {
        QTest::addColumn<QString>("home");   // "-": HOME unset; "@": a new folder
        QTest::addColumn<bool>("documents");   // a Documents folder in the new home
        QTest::addColumn<QString>("expected");   // "@": the new folder; "~": the account's home
        QTest::newRow("HOME unset") << "-" << false << "~";
        QTest::newRow("HOME empty") << "" << false << "~";
        QTest::newRow("a home with a Documents folder") << "@" << true << "@/Documents";
        QTest::newRow("a home with no Documents folder") << "@" << false << "@";
    }
    void userDocumentsFolder()
    {
        QFETCH(QString, home);
        QFETCH(bool, documents);
        QFETCH(QString, expected);
        const QByteArray savedHome = qgetenv("HOME");
        const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
        // qgetenv() gives an empty array for an unset variable as well as for an empty one, so
        // whether it was set is kept apart; otherwise an unset HOME would come back as an empty
        // one.
        const bool hadHome = qEnvironmentVariableIsSet("HOME");
        const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        const auto restore = qScopeGuard([&] {
            hadHome ? qputenv("HOME", savedHome) : qunsetenv("HOME");
            hadConfig ? qputenv("XDG_CONFIG_HOME", savedConfig) : qunsetenv("XDG_CONFIG_HOME");
        });
        QTemporaryDir made;
        if (documents)
            QVERIFY(QDir(made.path()).mkdir(QStringLiteral("Documents")));
        // Left set, it could lead to the user-dirs.dirs file of the tester's own configuration,
        // which may name another documents folder. Unset, the configuration is looked for under
        // HOME, which the row controls.
        qunsetenv("XDG_CONFIG_HOME");
        if (home == u"-")
            qunsetenv("HOME");
        else
            qputenv("HOME", QFile::encodeName(home == u"@" ? made.path() : home));

        // Qualified, because inside the class the bare name is this slot.
        const QString folder = kalmora::statistics::userDocumentsFolder();
        QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
        if (expected == u"~") {
            const passwd *account = ::getpwuid(::getuid());
            QVERIFY(account);
            // A trailing slash in the account's entry is dropped, as "/home/x/" to "/home/x",
            // since the paths are compared as strings.
            const QString accountHome = QDir::cleanPath(QFile::decodeName(account->pw_dir));
            // Whether the account has a Documents folder depends on the machine, so both answers
            // pass. Where the home doesn't exist, the root folder is expected, as it is sure to be
            // there.
            if (QFileInfo(accountHome).isDir())
                QVERIFY2(folder == accountHome || folder == accountHome + "/Documents", qPrintable(folder));
            else   // an account whose home does not exist
                QCOMPARE(folder, QDir::rootPath());
        } else {
            QCOMPARE(folder, QString(expected).replace(u'@', made.path()));
        }
    }

    void freshPictureDue_data()
    {
        QTest::addColumn<QDateTime>("document");
        QTest::addColumn<QDateTime>("picture");
        QTest::addColumn<bool>("program");
        QTest::addColumn<bool>("due");
        const QDateTime older(QDate(1997, 3, 10), QTime(13, 5));
        const QDateTime newer = older.addSecs(60);
        QTest::newRow("a workbook changed since the picture") << newer << older << true << true;
        // Equal dates aren't due: the workbook has to be strictly newer.
        QTest::newRow("a workbook as old as the picture") << older << older << true << false;
        QTest::newRow("a workbook older than the picture") << older << newer << true << false;
        // A null QDateTime stands for a missing file or date. With no workbook there is nothing to
        // convert; with an undated picture, as in the next row, the workbook counts as changed.
        QTest::newRow("no workbook in the documents folder") << QDateTime() << older << true << false;
        QTest::newRow("a picture of no known date") << older << QDateTime() << true << true;
        // The dates are those of the first row, which is due; the missing program alone turns the
        // answer to false.
        QTest::newRow("no LibreOffice to make the picture") << newer << older << false << false;
    }
    void freshPictureDue()
    {
        QFETCH(QDateTime, document);
        QFETCH(QDateTime, picture);
        QFETCH(bool, program);
        QFETCH(bool, due);
        QCOMPARE(kalmora::statistics::freshPictureDue(document, picture, program), due);
    }

    void thePictureIsMadeInTheGivenFolder()
    {
        const QStringList arguments = pictureArguments("/home/léa/Documents/Tableaux statistiques.xls", "/tmp/x");
        QCOMPARE(arguments.last(), QStringLiteral("/home/léa/Documents/Tableaux statistiques.xls"));
        QVERIFY(arguments.contains("--headless"));
        QCOMPARE(arguments.at(arguments.indexOf("--outdir") + 1), QStringLiteral("/tmp/x"));
        QCOMPARE(arguments.at(arguments.indexOf("--convert-to") + 1), QStringLiteral("png"));
        // A profile of its own keeps the conversion apart from a LibreOffice the user already has
        // open, which would otherwise take over the request. It lies in the output folder and so
        // goes away with it.
        QVERIFY(arguments.contains("-env:UserInstallation=file:///tmp/x/profile"));
    }

private:
    QTemporaryDir m_documents;
    Recorder m_recorder;
};

// Makes the QApplication the widgets need and runs the slots in the order of their declaration.
// The .moc file is included because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TstLinkedView)
#include "tst_linkedview.moc"
