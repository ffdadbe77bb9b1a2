#include "statistics/view/linkedview.h"
#include "statistics/view/sessionprocess.h"
#include "statistics/view/shrinktofit.h"

#include "common/ui/fields.h"
#include "common/ui/messages.h"
#include "common/ui/widgets.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kalmora::statistics {

namespace {

struct Design {
    const char *fileName;
    const char *picture;
    int left, top, width, height;   // OLE1, twips
    const char *labelName;
    const char *caption;
    int labelLeft, labelTop, labelWidth, labelHeight;
};

const Design &design(LinkedWorkbook workbook)
{
    static const Design tableaux = {
        "Tableaux statistiques.xls", ":/workbooks/Tableaux statistiques.png", 120, 480, 9735, 6015, "Label17",
        "Veuillez cliquer sur le tableau avec le bouton droit de la souris.", 240, 6600, 4815, 255};
    static const Design pensions = {
        "Pensions alimentaires.xls", ":/workbooks/Pensions alimentaires.png", 240, 600, 10695, 6255, "Label50",
        "Veuillez cliquer dans le tableau avec le bouton droit de la souris.", 360, 6960, 4935, 255};
    return workbook == LinkedWorkbook::TableauxStatistiques ? tableaux : pensions;
}

struct Settings {
    QString folder;          // empty: the user's documents folder
    QString converter;       // empty: LibreOffice, looked for on the PATH
    bool refreshes = true;
};
Settings &settings()
{
    static Settings s;
    return s;
}

// Fresh pictures already made in this session, with the time of the
// document they were made from.
struct FreshPicture {
    QImage picture;
    QDateTime documentTime;
};
QHash<int, FreshPicture> &freshPictures()
{
    static QHash<int, FreshPicture> pictures;
    return pictures;
}

// The stored pictures, read once in a session and only when first shown.
const QImage &storedPicture(LinkedWorkbook workbook)
{
    static QHash<int, QImage> pictures;
    auto found = pictures.find(int(workbook));
    if (found == pictures.end())
        found = pictures.insert(int(workbook), QImage(QString::fromLatin1(design(workbook).picture)));
    return *found;
}

QString pictureProgram()
{
    if (!settings().converter.isEmpty())
        return settings().converter;
    for (const char *name : {"soffice", "libreoffice"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

// The home folder of the account the program runs as, from the password
// database; empty when it has none.
QString accountHome()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    QByteArray buffer(size > 0 ? int(size) : 16384, Qt::Uninitialized);
    passwd entry;
    passwd *found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), size_t(buffer.size()), &found) != 0 || !found
        || !found->pw_dir)
        return QString();
    return QFile::decodeName(found->pw_dir);
}

// Why a workbook cannot be opened when something else than a readable file
// stands at its place; empty for a workbook and for nothing at all.
QString placePrompt(WorkbookPlace place, const QString &fileName, const QString &path)
{
    const QString folder = QDir::toNativeSeparators(documentsFolder());
    switch (place) {
    case WorkbookPlace::Folder:
        return QStringLiteral("Dans le dossier «%2», «%1» est un dossier et non un classeur.").arg(fileName, folder);
    case WorkbookPlace::OtherFile:
        return QStringLiteral("Dans le dossier «%2», «%1» n'est pas un fichier ordinaire : "
                              "il ne peut pas être ouvert comme un classeur.")
            .arg(fileName, folder);
    case WorkbookPlace::LinkLoop:
        return QStringLiteral("Dans le dossier «%2», «%1» est un lien symbolique qui ramène à lui-même "
                              "(une boucle de liens) : le classeur ne peut pas être ouvert.")
            .arg(fileName, folder);
    case WorkbookPlace::BrokenLink:
        return QStringLiteral("Dans le dossier «%2», «%1» est un lien symbolique vers «%3», qui n'existe pas.")
            .arg(fileName, folder, QDir::toNativeSeparators(QFileInfo(path).symLinkTarget()));
    case WorkbookPlace::Unreadable:
        return QStringLiteral("Vous n'avez pas le droit de lire le classeur «%1» du dossier «%2».").arg(fileName, folder);
    case WorkbookPlace::Workbook:
    case WorkbookPlace::Missing:
        break;
    }
    return QString();
}

} // namespace

QString documentsFolder()
{
    if (!settings().folder.isEmpty())
        return settings().folder;
    return userDocumentsFolder();
}

// The first folder that exists of: the XDG documents folder and the home
// folder, HOME's and then the account's. Without HOME, Qt takes the root
// folder for the home folder and names "/Documents", which does not exist:
// the account's home is looked at instead. The root folder when there is
// none (an account whose home is "/nonexistent").
QString userDocumentsFolder()
{
    QStringList candidates;
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty())
        candidates << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) << home;
    const QString account = accountHome();
    if (!account.isEmpty())
        candidates << QDir(account).filePath(QStringLiteral("Documents")) << account;
    for (const QString &folder : std::as_const(candidates))
        if (QFileInfo(folder).isDir())
            return QDir::cleanPath(folder);
    return QDir::rootPath();
}

void useDocumentsFolder(const QString &folder)
{
    settings().folder = folder;
    settings().refreshes = false;
}

void useConverter(const QString &program)
{
    settings().converter = program;
    settings().refreshes = true;
}

// stat() tells a loop of links (ELOOP) from a link to nothing (ENOENT),
// which QFileInfo does not.
WorkbookPlace workbookPlace(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (::stat(name.constData(), &info) != 0) {
        switch (errno) {
        case ELOOP: return WorkbookPlace::LinkLoop;
        case EACCES: return WorkbookPlace::Unreadable;
        case ENOENT: return ::lstat(name.constData(), &info) == 0 && S_ISLNK(info.st_mode) ? WorkbookPlace::BrokenLink
                                                                                       : WorkbookPlace::Missing;
        default: return WorkbookPlace::Missing;
        }
    }
    if (S_ISDIR(info.st_mode))
        return WorkbookPlace::Folder;
    if (!S_ISREG(info.st_mode))
        return WorkbookPlace::OtherFile;
    return ::access(name.constData(), R_OK) == 0 ? WorkbookPlace::Workbook : WorkbookPlace::Unreadable;
}

bool freshPictureDue(const QDateTime &documentTime, const QDateTime &pictureTime, bool programFound)
{
    return programFound && documentTime.isValid() && (!pictureTime.isValid() || documentTime > pictureTime);
}

QStringList pictureArguments(const QString &document, const QString &folder)
{
    const QString profile = QUrl::fromLocalFile(QDir(folder).filePath(QStringLiteral("profile"))).toString();
    return {QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nolockcheck"),
            QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--convert-to"), QStringLiteral("png"),
            QStringLiteral("--outdir"), folder, document};
}

LinkedView::LinkedView(LinkedWorkbook workbook, QWidget *parent) : QFrame(parent), m_workbook(workbook)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    m_pictureTime = QFileInfo(QString::fromLatin1(design(workbook).picture)).lastModified();
    const auto fresh = freshPictures().constFind(int(workbook));
    if (fresh != freshPictures().constEnd()) {
        m_picture = fresh->picture;
        m_pictureTime = fresh->documentTime;
    }
}

void LinkedView::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // Nobody sees a picture on the offscreen platform of the tests, unless
    // they bring a converter of their own.
    if (settings().refreshes
        && (!settings().converter.isEmpty() || QGuiApplication::platformName() != u"offscreen"))
        QTimer::singleShot(0, this, &LinkedView::refreshPicture);
}

// LibreOffice and all it started end before the temporary folder they write
// into is removed (m_folder goes after this body).
LinkedView::~LinkedView()
{
    if (m_process) {
        m_process->disconnect(this);
        m_process->endGroup();
    }
}

QString LinkedView::fileName() const { return QString::fromUtf8(design(m_workbook).fileName); }

QString LinkedView::documentPath() const { return QDir(documentsFolder()).filePath(fileName()); }

void LinkedView::openWorkbook()
{
    const QString misplaced = placePrompt(workbookPlace(documentPath()), fileName(), documentPath());
    if (!misplaced.isEmpty()) {
        errorBox(misplaced);
        return;
    }
    if (!QFileInfo(documentPath()).isFile()) {
        errorBox(QStringLiteral("Le classeur «%1» est introuvable dans le dossier «%2».")
                     .arg(fileName(), QDir::toNativeSeparators(documentsFolder())));
        return;
    }
    // QDesktopServices::openUrl fails when the desktop has no program to
    // hand documents to (no xdg-open).
    if (!openDocument(documentPath()))
        errorBox(QStringLiteral("Aucun programme ne peut ouvrir le classeur «%1» : installez un tableur, "
                                "LibreOffice Calc par exemple, et le paquet xdg-utils.")
                     .arg(fileName()));
}

QImage LinkedView::picture() const { return m_picture.isNull() ? storedPicture(m_workbook) : m_picture; }

void LinkedView::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        const QRect area = contentsRect();
        painter.fillRect(area, Qt::white);
        const QImage shown = picture();
        if (!shown.isNull()) {
            QSize size = shown.size();
            size.scale(area.size(), Qt::KeepAspectRatio);
            const qreal ratio = devicePixelRatioF();
            if (m_scaledFrom != shown.cacheKey() || m_scaled.deviceIndependentSize().toSize() != size
                || m_scaled.devicePixelRatio() != ratio) {
                m_scaled = QPixmap::fromImage(
                    shown.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                m_scaled.setDevicePixelRatio(ratio);
                m_scaledFrom = shown.cacheKey();
            }
            QRect target(QPoint(), size);
            target.moveCenter(area.center());
            painter.drawPixmap(target.topLeft(), m_scaled);
        }
    }
    QFrame::paintEvent(event);
}

void LinkedView::contextMenuEvent(QContextMenuEvent *event)
{
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QStringLiteral("&Ouvrir"), this, &LinkedView::openWorkbook);
    menu->addAction(QStringLiteral("&Modifier"), this, &LinkedView::openWorkbook);
    menu->popup(event->globalPos());
    event->accept();
}

// Makes a picture of the user's workbook in a temporary folder, in the
// background; the stored picture stays until it is ready.
void LinkedView::refreshPicture()
{
    const QString program = pictureProgram();
    const QFileInfo document(documentPath());
    const QDateTime documentTime = document.isFile() ? document.lastModified() : QDateTime();
    if (m_process || !freshPictureDue(documentTime, m_pictureTime, !program.isEmpty()))
        return;
    m_folder = std::make_unique<QTemporaryDir>();
    if (!m_folder->isValid()) {
        m_folder.reset();
        return;
    }
    m_process = new SessionProcess(this);
    m_process->setProgram(program);
    m_process->setArguments(pictureArguments(document.absoluteFilePath(), m_folder->path()));
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    connect(m_process, &QProcess::finished, this, [this, documentTime] { takeFreshPicture(documentTime); });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            takeFreshPicture(QDateTime());
    });
    m_process->start();
}

void LinkedView::takeFreshPicture(const QDateTime &documentTime)
{
    QImage fresh;
    if (documentTime.isValid())
        fresh.load(QDir(m_folder->path()).filePath(QFileInfo(fileName()).completeBaseName() + QStringLiteral(".png")));
    if (!fresh.isNull()) {
        m_picture = fresh;
        m_pictureTime = documentTime;
        freshPictures().insert(int(m_workbook), {fresh, documentTime});
        update();
    }
    m_process->deleteLater();
    m_process = nullptr;
    m_folder.reset();
}

LinkedView *addLinkedView(QWidget *page, LinkedWorkbook workbook)
{
    const Design &d = design(workbook);
    auto *view = new LinkedView(workbook, page);
    place(view, QStringLiteral("OLE1"), d.left, d.top, d.width, d.height);
    shrinkToFit(label(page, QString::fromLatin1(d.labelName), QString::fromUtf8(d.caption), d.labelLeft, d.labelTop,
                      d.labelWidth, d.labelHeight));
    return view;
}

} // namespace kalmora::statistics
