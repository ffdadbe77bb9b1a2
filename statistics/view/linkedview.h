// The view of a spreadsheet workbook linked to a tab: it shows the
// workbook's picture and, on a right click, offers "Ouvrir" and "Modifier",
// which hand the workbook to the desktop's program for spreadsheets. The
// workbooks are the user's documents, looked for in the documents folder;
// the program never reads or writes them.
//
// The picture shown is the one stored with the program, made from the
// sample workbook. When the user's workbook is newer than the picture and
// LibreOffice is installed, a fresh picture is made from it in the
// background, in a temporary folder, and shown when ready; closing the
// window ends LibreOffice and all it started, and removes the folder.
#pragma once

#include <QDateTime>
#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <memory>

class QTemporaryDir;

namespace kalmora::statistics {

class SessionProcess;

enum class LinkedWorkbook {
    TableauxStatistiques,   // tab "Tableaux" of the statistics window
    PensionsAlimentaires,   // tab "Pensions alimentaires" of the utilities window
};

class LinkedView : public QFrame {
    Q_OBJECT
public:
    explicit LinkedView(LinkedWorkbook workbook, QWidget *parent = nullptr);
    ~LinkedView() override;

    LinkedWorkbook workbook() const { return m_workbook; }
    // "Tableaux statistiques.xls" or "Pensions alimentaires.xls".
    QString fileName() const;
    // The workbook in the documents folder.
    QString documentPath() const;
    // The picture shown: the fresh one made from the user's workbook, or the
    // stored one, read the first time it is needed.
    QImage picture() const;

    // "Ouvrir" and "Modifier": hands the workbook to the desktop, or says in
    // an error box why it cannot: not in the documents folder, something
    // else in its place, not readable, or no program on the desktop for it.
    void openWorkbook();

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    // A fresh picture is looked for when the view is first shown, not when
    // its window is built ahead.
    void showEvent(QShowEvent *event) override;

private:
    void refreshPicture();
    void takeFreshPicture(const QDateTime &documentTime);

    LinkedWorkbook m_workbook;
    QImage m_picture;   // null while the stored picture is shown
    QDateTime m_pictureTime;
    QPixmap m_scaled;   // the picture at the size it is shown, kept for repaints
    qint64 m_scaledFrom = 0;
    SessionProcess *m_process = nullptr;
    bool m_shown = false;
    std::unique_ptr<QTemporaryDir> m_folder;
};

// Places the view `OLE1` and the label that tells how to open the workbook on
// the tab page that shows this workbook, at their places; returns the view.
//   Statistique, tab "Tableaux":             OLE1 and Label17
//   Utilités, tab "Pensions alimentaires":   OLE1 and Label50
LinkedView *addLinkedView(QWidget *page, LinkedWorkbook workbook);

// Where the views look for the workbooks: the user's documents folder.
QString documentsFolder();
// The user's documents folder, one that exists: the XDG documents folder,
// or the home folder when it has none. The home folder is HOME's, or the
// account's own when HOME is unset, empty or not a folder.
QString userDocumentsFolder();
// For the tests: the views look for the workbooks in `folder` instead, and
// never make fresh pictures.
void useDocumentsFolder(const QString &folder);
// For the tests: the views make their fresh pictures with `program`, given
// LibreOffice's arguments, on any platform, offscreen included.
void useConverter(const QString &program);

// What stands at a workbook's path, as far as the program can tell without
// reading it.
enum class WorkbookPlace {
    Workbook,     // a file the user may read
    Missing,      // nothing
    Folder,
    OtherFile,    // a named pipe, a socket, a device
    LinkLoop,     // a symbolic link that leads back to itself
    BrokenLink,   // a symbolic link to nothing
    Unreadable,   // a file, or a folder on the way, the user may not read
};
WorkbookPlace workbookPlace(const QString &path);

// A fresh picture is due when the document exists, is newer than the
// picture shown, and a program is there to make it.
bool freshPictureDue(const QDateTime &documentTime, const QDateTime &pictureTime, bool programFound);
// The command line of LibreOffice that writes a PNG picture of `document`
// into `folder`, with a profile of its own there so that a LibreOffice
// already open is left alone.
QStringList pictureArguments(const QString &document, const QString &folder);

} // namespace kalmora::statistics
