#include "statistics/view/linkedview.h"
#include "statistics/view/shrinktofit.h"

#include "common/ui/fields.h"
#include "common/ui/messages.h"
#include "common/ui/widgets.h"

#include <QContextMenuEvent>
#include <QDir>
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
    for (const char *name : {"soffice", "libreoffice"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

} // namespace

QString documentsFolder()
{
    if (!settings().folder.isEmpty())
        return settings().folder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString samplesFolder() { return QString::fromUtf8(KALMORA_SAMPLES_FOLDER); }

void useDocumentsFolder(const QString &folder)
{
    settings().folder = folder;
    settings().refreshes = false;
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
    // Nobody sees a picture on the offscreen platform of the tests.
    if (settings().refreshes && QGuiApplication::platformName() != u"offscreen")
        QTimer::singleShot(0, this, &LinkedView::refreshPicture);
}

LinkedView::~LinkedView()
{
    if (m_process) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(1000);
    }
}

QString LinkedView::fileName() const { return QString::fromUtf8(design(m_workbook).fileName); }

QString LinkedView::documentPath() const { return QDir(documentsFolder()).filePath(fileName()); }

void LinkedView::openWorkbook()
{
    if (!QFileInfo(documentPath()).isFile()) {
        const QString documents = QDir::toNativeSeparators(documentsFolder());
        errorBox(joinLines({QStringLiteral("Le classeur «%1» est introuvable dans le dossier «%2».")
                                .arg(fileName(), documents),
                            QStringLiteral("Un exemple de ce classeur est installé dans le dossier «%1» : "
                                           "copiez-le dans le dossier «%2».")
                                .arg(QDir::toNativeSeparators(samplesFolder()), documents)}));
        return;
    }
    openDocument(documentPath());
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
    m_process = new QProcess(this);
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
