// The runner's commands on every kind of control a calculator may hold:
// grids, scroll bars, colour squares, context menus handing documents to the
// desktop, list boxes and input boxes. Each row plays a few lines on a fresh
// main window and a fixture window of the runner's own, "Essai", whose
// controls sit on the first of its two tabs.
#include "driver.h"
#include "recorder.h"
#include "scenariofile.h"

#include "app/kalmora.h"
#include "common/fields.h"
#include "common/messages.h"
#include "common/tabcontrol.h"
#include "common/widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

using namespace scenarios;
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

void buildFixture(QWidget *page)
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

} // namespace

class TstDriver : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { MessageService::install(&m_recorder); }
    void cleanupTestCase() { MessageService::install(nullptr); }

    void commands_data()
    {
        columns();
        QTest::newRow("grid cells and rows, fixed cells included")
            << "expect-cell Essai.Grid1 0 0 \"Année\"\nexpect-cell Essai.Grid1 2 1 \"1 234,50 F\"\n"
               "expect-cell Essai.Grid1 1 1 \"\"\nexpect-rows Essai.Grid1 3" << 0 << "";
        QTest::newRow("a wrong cell is found out") << "expect-cell Essai.Grid1 2 1 \"1 234,51 F\"" << 1 << "";
        QTest::newRow("a cell outside the grid is found out") << "expect-cell Essai.Grid1 3 0 \"\"" << 1 << "";
        QTest::newRow("scroll bar arrows, track and thumb")
            << "scroll Essai.hsbRed +arrow\nexpect Essai.Text1 \"1\"\nscroll Essai.hsbRed +track\n"
               "expect Essai.Text1 \"11\"\nscroll Essai.hsbRed -arrow\nexpect Essai.Text1 \"10\"\n"
               "scroll Essai.hsbRed =200\nexpect Essai.Text1 \"200\"\nscroll Essai.hsbRed -track\n"
               "expect Essai.Text1 \"190\"" << 0 << "";
        QTest::newRow("colour of a shape and of a picture")
            << "expect-color Essai.Shape1 10 20 30\nexpect-color Essai.Picture1 1 2 3" << 0 << "";
        QTest::newRow("a wrong colour is found out") << "expect-color Essai.Shape1 10 20 31" << 1 << "";
        QTest::newRow("context menu hands a document to the desktop")
            << "rightclick Essai.Label50\nchoose \"Ouvrir\"\nexpect-document \"Tableaux statistiques.xls\"" << 0 << "";
        QTest::newRow("a document left unchecked fails the case")
            << "rightclick Essai.Label50\nchoose \"Ouvrir\"" << -1 << "";
        QTest::newRow("choosing with no menu open fails") << "choose \"Ouvrir\"" << 1 << "";
        QTest::newRow("list items, picking, selected item")
            << "expect-count Essai.List1 12\nexpect Essai.List1 \"\"\npick Essai.List1 \"9\"\n"
               "expect Essai.List1 \"9\"\nexpect Essai.Text1 \"9\"" << 0 << "";
        QTest::newRow("expect-list compares every item in order")
            << "expect-list Essai.List1 \"1\" \"2\" \"3\"" << 1 << "";
        QTest::newRow("input box answered from the queue")
            << "answer \"42\"\nclick Essai.Command1\nexpect-input \"Kalmora 96\" \"Votre nombre ?\"\n"
               "expect Essai.Text1 \"42\"\nexpect Essai.Command1 \"Demander\"" << 0 << "";
        QTest::newRow("a cancelled input box gives the empty text")
            << "type Essai.Text1 \"7\"\ncancel\nclick Essai.Command1\n"
               "expect-input \"Kalmora 96\" \"Votre nombre ?\"\nexpect Essai.Text1 \"\"" << 0 << "";
        QTest::newRow("an input box with no answer queued fails the case") << "click Essai.Command1\n"
                                                                              "expect-input \"Kalmora 96\" \"Votre nombre ?\"" << -1 << "";
        QTest::newRow("a control on a tab not shown cannot be clicked")
            << "tab Essai \"Autre\"\nclick Essai.Command1" << 2 << "";
        QTest::newRow("a missing control is reported") << "click Essai.Command9" << 1 << "no control Essai.Command9";
        QTest::newRow("states of a control")
            << "expect-state Essai.Grid1 enabled visible\nexpect-state Essai.Grid1 hidden" << 2 << "";
    }
    void commands() { play(); }

    void targets_data()
    {
        columns();
        QTest::newRow("a name given to two controls fails, naming both")
            << "expect Essai.Text2 \"\"" << 1 << "2 controls named Essai.Text2: kalmora::TextBox in Frame1, kalmora::TextBox in Frame2";
        QTest::newRow("a menu and its item in the menu bar are one control")
            << "expect Kalmora.mnuApropos \"A propos\"" << 0 << "";
    }
    void targets() { play(); }

    void strayModals_data()
    {
        columns();
        QTest::newRow("a message box opened directly fails the case, with its title")
            << "click Essai.Command2\nexpect Essai.Text1 \"après\"" << 1
            << "a modal dialog opened outside the message service: \" Attention.\"";
        QTest::newRow("an input dialog opened directly fails the case")
            << "click Essai.Command3" << 1 << "\" Saisie.\"";
        QTest::newRow("a window-modal dialog fails the case as well")
            << "click Essai.Command4" << 1 << "\" Fenêtre.\"";
        QTest::newRow("a dialog that will not close is hidden, the run goes on")
            << "click Essai.Command5" << 1 << "\" Bloqué.\"";
        QTest::newRow("the program's own Auteur window may be modal")
            << "menu Kalmora.mnuAuteur\nexpect-open Auteur\nclick Auteur.Command1\nexpect-closed Auteur" << 0 << "";
    }
    void strayModals() { play(); }

private:
    static void columns()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<int>("failingLine");   // 0: every line passes; -1: the end of the case fails
        QTest::addColumn<QString>("foundPart"); // part of what the failure reports as found
    }

    // Plays the row's lines on a fresh main window and fixture window.
    void play()
    {
        QFETCH(QString, lines);
        QFETCH(int, failingLine);
        QFETCH(QString, foundPart);
        const ScenarioFile file = parseScenarioText(QStringLiteral("fixture.scn"), "case \"c\"\n" + lines + "\n");
        QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
        m_recorder.reset();
        Kalmora main;
        main.resize(800, 600);
        main.show();
        QWidget host;
        host.setObjectName(QStringLiteral("Essai"));
        host.resize(600, 500);
        auto *tabs = new TabControl(Qt::lightGray, &host);
        tabs->resize(host.size());
        buildFixture(tabs->addTab(QStringLiteral("Contrôles")));
        tabs->addTab(QStringLiteral("Autre"));
        host.show();
        QApplication::setActiveWindow(&host);
        settle();
        Driver driver(main, m_recorder);
        int failedAt = 0;
        std::optional<Failure> failure;
        for (const Command &command : file.cases.first().commands)
            if ((failure = driver.run(command))) {
                failedAt = command.line - 1;
                break;
            }
        if (failedAt == 0 && (failure = driver.finish()))
            failedAt = -1;
        QCOMPARE(failedAt, failingLine);
        QVERIFY2(!QApplication::activeModalWidget(), "a modal window left open");
        if (failure)
            QVERIFY2(failure->found.contains(foundPart), qPrintable(failure->found));
    }

    Recorder m_recorder;
};

QTEST_MAIN(TstDriver)
#include "tst_driver.moc"
