// The runner's own fixture window, "Essai", a name none of the program's
// windows has: controls of every kind a calculator may hold, on the first of
// its two tabs; on the second, what a person must be able to reach and read,
// each beside a fault.
#include "fixture.h"

#include "common/ui/fields.h"
#include "common/ui/maskedbox.h"
#include "common/ui/messages.h"
#include "common/ui/tabcontrol.h"
#include "common/ui/tablegrid.h"
#include "common/ui/twips.h"
#include "common/ui/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>

using namespace kalmora;

namespace {

// A dialog that neither Cancel nor its close button can close.
class StubbornDialog : public QDialog {
public:
    using QDialog::QDialog;
    void reject() override {}
protected:
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

// Buttons opening modal windows of their own, outside the message service.
void addModalButtons(QWidget *page, TextBox *value)
{
    auto *warn = commandButton(page, QStringLiteral("Command2"), QStringLiteral("Avertir"), 2200, 4000, 1500, 375);
    QObject::connect(warn, &QPushButton::clicked, value, [page, value] {
        QMessageBox::warning(page, QStringLiteral(" Attention."), QStringLiteral("Directement."));
        value->write(QStringLiteral("après"));
    });
    auto *ask = commandButton(page, QStringLiteral("Command3"), QStringLiteral("Saisir"), 3800, 4000, 1500, 375);
    QObject::connect(ask, &QPushButton::clicked, value, [page, value] {
        value->write(QInputDialog::getText(page, QStringLiteral(" Saisie."), QStringLiteral("Nombre ?")));
    });
    auto *open = commandButton(page, QStringLiteral("Command4"), QStringLiteral("Ouvrir"), 5400, 4000, 1500, 375);
    QObject::connect(open, &QPushButton::clicked, page, [page] {
        auto *dialog = new QDialog(page);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowTitle(QStringLiteral(" Fenêtre."));
        dialog->open();
    });
    auto *stubborn = commandButton(page, QStringLiteral("Command5"), QStringLiteral("Bloquer"), 7000, 4000, 1500, 375);
    QObject::connect(stubborn, &QPushButton::clicked, page, [page] {
        StubbornDialog dialog(page);
        dialog.setWindowTitle(QStringLiteral(" Bloqué."));
        dialog.exec();
    });
}

void addControls(QWidget *page)
{
    auto *grid = new QTableWidget(3, 2, page);
    place(grid, QStringLiteral("Grid1"), 600, 600, 4000, 1500);
    grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Année")));
    grid->setItem(2, 1, new QTableWidgetItem(QStringLiteral("1 234,50 F")));

    auto *bar = new QScrollBar(Qt::Horizontal, page);
    place(bar, QStringLiteral("hsbRed"), 600, 2400, 3000, 255);
    bar->setRange(0, 255);
    bar->setPageStep(10);
    auto *value = textBox(page, QStringLiteral("Text1"), 3800, 2400, 900, 285);
    QObject::connect(bar, &QScrollBar::valueChanged, value, [value](int v) { value->write(QString::number(v)); });

    auto *square = new ShapeBox(page, QColor(10, 20, 30));
    place(square, QStringLiteral("Shape1"), 600, 2900, 400, 400);
    auto *picture = label(page, QStringLiteral("Picture1"), QString(), 1200, 2900, 400, 400);
    fillBackground(picture, QColor(1, 2, 3));

    auto *linked = label(page, QStringLiteral("Label50"), QStringLiteral("Tableau"), 2000, 2900, 1200, 400);
    linked->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(linked, &QWidget::customContextMenuRequested, linked, [linked](const QPoint &at) {
        auto *menu = new QMenu(linked);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction(QStringLiteral("&Ouvrir"), [] { openDocument(QStringLiteral("C:\\Mes documents\\Tableaux statistiques.xls")); });
        menu->popup(linked->mapToGlobal(at));
    });

    auto *list = listBox(page, QStringLiteral("List1"), 600, 3500, 600, 255);
    for (int i = 1; i <= 12; ++i)
        list->addItem(QString::number(i));
    QObject::connect(list, &ListBox::clicked, value, [list, value] { value->write(list->selectedText()); });

    // Two fields of the same name, in two frames.
    textBox(frame(page, QStringLiteral("Frame1"), QStringLiteral("Un"), 5000, 600, 3500, 800), QStringLiteral("Text2"),
            200, 300, 1500, 285);
    auto *other = frame(page, QStringLiteral("Frame2"), QStringLiteral("Deux"), 5000, 1500, 3500, 800);
    textBox(other, QStringLiteral("Text2"), 200, 300, 1500, 285);

    auto *ask = commandButton(page, QStringLiteral("Command1"), QStringLiteral("&Demander"), 600, 4000, 1500, 375);
    QObject::connect(ask, &QPushButton::clicked, value, [value] {
        value->write(inputBox(QStringLiteral("Votre nombre ?")));
    });
    addModalButtons(page, value);
}

// Alt and F10 as the field Text3 gets them: the label shows the last one
// pressed, with its modifiers, and whether it was let go.
class KeyLog : public QObject {
public:
    explicit KeyLog(kalmora::ClickLabel *label) : QObject(label), m_label(label) {}
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Alt && key->key() != Qt::Key_F10)
            return false;
        const QString name = key->key() == Qt::Key_Alt ? QStringLiteral("Alt") : QStringLiteral("F10");
        if (event->type() == QEvent::KeyPress)
            m_label->setText(name + (key->modifiers() == Qt::AltModifier ? QStringLiteral(" avec Alt") : QString()));
        else
            m_label->setText(m_label->text() + QStringLiteral(", relâchée"));
        return false;
    }
private:
    kalmora::ClickLabel *m_label;
};

// Fields in a row for the keyboard, a masked field, and a button copying a
// small table.
void addKeyboardControls(QWidget *page)
{
    auto *field = textBox(page, QStringLiteral("Text3"), 600, 4600, 1200, 285);
    textBox(page, QStringLiteral("Text4"), 2000, 4600, 1200, 285);
    place(new QSpinBox(page), QStringLiteral("Spin1"), 3400, 4600, 1200, 285);
    field->installEventFilter(new KeyLog(label(page, QStringLiteral("Label60"), QString(), 4800, 4600, 3700, 285)));
    place(new MaskEdBox(QStringLiteral("##,## %"), page), QStringLiteral("MaskEdBox1"), 2400, 5100, 1200, 285);
    auto *copy = commandButton(page, QStringLiteral("Command6"), QStringLiteral("Copier"), 600, 5100, 1500, 375);
    QObject::connect(copy, &QPushButton::clicked, copy,
                     [] { QGuiApplication::clipboard()->setText(QStringLiteral("Année\t1\n2")); });
}

// Captions and contents that fit their control, and some that do not.
void addCaptions(QWidget *page)
{
    textBox(page, QStringLiteral("Text5"), 600, 5700, 1500, 285)->setText(QStringLiteral("1 234,56 F"));
    textBox(page, QStringLiteral("Text6"), 2200, 5700, 600, 285)->setText(QStringLiteral("1 234 567,89 F"));
    label(page, QStringLiteral("Label61"), QStringLiteral("Taux"), 3000, 5700, 1200, 285, true);
    label(page, QStringLiteral("Label62"), QStringLiteral("Taux réel actuariel"), 4300, 5700, 400, 285);
    optionButton(page, QStringLiteral("Option1"), QStringLiteral("&Oui"), 5000, 5700, 1200, 285);
    checkBox(page, QStringLiteral("Check1"), QStringLiteral("Arrondi"), 6400, 5700, 1500, 285);
    commandButton(page, QStringLiteral("Command7"), QStringLiteral("Calculer le taux"), 600, 6300, 600, 375);
    optionButton(page, QStringLiteral("Option2"), QStringLiteral("Escompte commercial"), 1400, 6300, 900, 285);
    // Boxed prompts that wrap their words: on two lines in a box two lines
    // high, and cut in a box one line high.
    const QString prompt = QStringLiteral("Veuillez entrer le prix d'achat brut.");
    label(page, QStringLiteral("Label66"), prompt, 2400, 6300, 1800, 495, true);
    label(page, QStringLiteral("Label67"), prompt, 4300, 6300, 1500, 255, true);
}

// A scroll area of 200 × 100 pixels over a page of 400 × 300, a button in
// the page's far corner, another sticking out of the page.
QScrollArea *scrollArea(QWidget *page, const QString &name, int left, const QString &corner, const QString &cut)
{
    auto *area = new QScrollArea(page);
    place(area, name, left, 300, 3000, 1500);
    auto *inside = new QWidget;
    inside->resize(400, 300);
    commandButton(inside, corner, QStringLiteral("Coin"), 4500, 3750, 1200, 375);
    commandButton(inside, cut, QStringLiteral("Coupé"), 5400, 150, 1200, 375);
    area->setWidget(inside);
    return area;
}

void addReachable(QWidget *page)
{
    scrollArea(page, QStringLiteral("Scroll1"), 300, QStringLiteral("Command11"), QStringLiteral("Command12"));
    // Bars no one can drag.
    QScrollArea *fixed = scrollArea(page, QStringLiteral("Scroll2"), 3600, QStringLiteral("Command13"),
                                    QStringLiteral("Command14"));
    fixed->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixed->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *warn = commandButton(page, QStringLiteral("Command10"), QStringLiteral("Prévenir"), 6900, 300, 1500, 375);
    QObject::connect(warn, &QPushButton::clicked, warn, [] {
        messageBox(joinLines({QStringLiteral("Le classeur « Tableaux statistiques.xls » est introuvable."),
                              QStringLiteral("Les classeurs d'exemple sont dans /usr/share/kalmora.")}),
                   IconCritical, QStringLiteral(" Erreur."));
    });
}

// Text at the edge of the contrast a person needs, on white: #767676 is
// 4.54:1, #777777 4.48:1; a label with no text; a dimmed field.
void addContrasts(QWidget *page)
{
    const std::pair<const char *, QColor> inks[] = {{"Label63", QColor(0x76, 0x76, 0x76)}, {"Label64", QColor(0x77, 0x77, 0x77)}};
    int left = 300;
    for (const auto &[name, ink] : inks) {
        ClickLabel *caption = label(page, QString::fromLatin1(name), QStringLiteral("Taux"), left, 2100, 1200, 375);
        fillBackground(caption, Qt::white);
        QPalette palette = caption->palette();
        palette.setColor(QPalette::WindowText, ink);
        caption->setPalette(palette);
        left += 1500;
    }
    label(page, QStringLiteral("Label65"), QString(), left, 2100, 1200, 375);
    TextBox *dimmed = textBox(page, QStringLiteral("Text7"), left + 1500, 2100, 1500, 285);
    dimmed->setText(QStringLiteral("1 234,56 F"));
    dimmed->setEnabled(false);
    QPalette palette = dimmed->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xd4, 0xd0, 0xc8));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0xa0, 0xa0, 0xa0));
    dimmed->setPalette(palette);
}

// Grids and lists whose headings, cells and items fit their columns, and
// some that do not.
void addColumns(QWidget *page)
{
    auto grid = [page](const QString &name, int left, int top, const QStringList &headings, const QString &cell, int width) {
        auto *table = new TableGrid(3, 3, 1, 1, page);
        place(table, name, left, top, 3600, 1200);
        for (int c = 0; c < headings.size(); ++c) {
            table->setCol(c);
            table->setText(headings.at(c));
            table->setColWidth(c, c == 0 ? 900 : width);
        }
        table->setRow(1);
        table->setCol(0);
        table->setText(QStringLiteral("1997"));
        table->setCol(1);
        table->setText(cell);
        return table;
    };
    grid(QStringLiteral("Grid2"), 300, 2700, {QString(), QStringLiteral("Ans"), QStringLiteral("Valeurs")},
         QStringLiteral("1 234,50 F"), 1100);
    // A table grid widens a column to its texts: the cut ones are plain
    // QTableWidgets.
    auto cutGrid = [page](const QString &name, int left, int top, const QStringList &headings, const QString &cell) {
        auto *table = new QTableWidget(2, 3, page);
        place(table, name, left, top, 3600, 1200);
        table->setHorizontalHeaderLabels(headings);
        table->setItem(1, 1, new QTableWidgetItem(cell));
        table->setColumnWidth(1, px(600));
        return table;
    };
    cutGrid(QStringLiteral("Grid3"), 4200, 2700, {QString(), QStringLiteral("Valeurs nettes"), QStringLiteral("Ans")},
            QStringLiteral("1"));
    cutGrid(QStringLiteral("Grid4"), 300, 4100, {QString(), QStringLiteral("Ans"), QStringLiteral("Taux")},
            QStringLiteral("1 234 567,89 F"));

    ListBox *narrow = listBox(page, QStringLiteral("List2"), 4200, 4100, 1200, 600);
    narrow->addItems({QStringLiteral("5,50 %"), QStringLiteral("Taux réel actuariel")});
    // Terms side by side, each in its column of the list's grid.
    ListBox *terms = listBox(page, QStringLiteral("List3"), 5700, 4100, 2400, 300);
    terms->setFlow(QListView::LeftToRight);
    terms->setGridSize(QSize(40, 16));
    terms->addItems({QStringLiteral("1"), QStringLiteral("1 024,00"), QStringLiteral("2")});
}

} // namespace

std::unique_ptr<QWidget> fixtureWindow()
{
    auto host = std::make_unique<QWidget>();
    host->setObjectName(QStringLiteral("Essai"));
    host->resize(600, 500);
    auto *tabs = new TabControl(Qt::lightGray, host.get());
    tabs->resize(host->size());
    QWidget *page = tabs->addTab(QStringLiteral("Contrôles"));
    addControls(page);
    addKeyboardControls(page);
    addCaptions(page);
    QWidget *other = tabs->addTab(QStringLiteral("Autre"));
    addReachable(other);
    addContrasts(other);
    addColumns(other);
    return host;
}
