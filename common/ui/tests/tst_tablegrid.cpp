// The table grid: cells written through the current cell or a filled
// selection, the fixed row and column in the model and in the headers,
// widths in twips, alignments, held updates, and the text a copy gives.
#include "common/core/currency.h"
#include "common/ui/tablegrid.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using kalmora::TableGrid;

namespace {

// Every cell of the model, a line per row, cells joined by "|".
QString modelText(const TableGrid &grid)
{
    // Read from the model, not from the painted view, so a fixed row or column the view hides is
    // still in the text. A blank grid of two rows and three columns gives "||\n||".
    QStringList lines;
    const QAbstractItemModel *model = grid.model();
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data().toString();
        lines << cells.join(u'|');
    }
    return lines.join(u'\n');
}

// Writes through the current cell, as a program filling the grid does. The rows must already
// exist, since nothing here adds one, and the current cell is left on the last cell written.
void fill(TableGrid &grid, const QStringList &rows)
{
    for (int r = 0; r < rows.size(); ++r) {
        // Empty parts are kept: " ||" gives three cells, a space and two empty texts, so a
        // short-looking row still overwrites what its cells held.
        const QStringList cells = rows.at(r).split(u'|');
        grid.setRow(r);
        for (int c = 0; c < cells.size(); ++c) {
            grid.setCol(c);
            grid.setText(cells.at(c));
        }
    }
}

} // namespace

// Each slot that needs a grid builds its own, but the currency and the clipboard are shared by the
// whole process, so a slot that changes the currency has to put it back. A slot ending in _data
// supplies the rows for the slot of the same name, and QFETCH finds a value by the column name and
// type declared there.
class TstTableGrid : public QObject {
    Q_OBJECT
private slots:
    void writesGoToTheCurrentCell()
    {
        // The arguments are rows, columns, fixed rows and fixed columns: here no heading row and
        // one fixed column.
        TableGrid grid(2, 3, 0, 1);
        QCOMPARE(grid.model()->rowCount(), 2);
        QCOMPARE(grid.model()->columnCount(), 3);
        grid.setRow(1);
        grid.setCol(2);
        grid.setText(QStringLiteral("1 234,50 F"));
        QCOMPARE(grid.text(), QStringLiteral("1 234,50 F"));
        // Only the column moves, so the row set before still holds and "2" lands in row 1, column
        // 0. Row 0 was never written and stays "||".
        grid.setCol(0);
        grid.setText(QStringLiteral("2"));
        QCOMPARE(modelText(grid), QStringLiteral("||\n2||1 234,50 F"));
    }

    void rowCountAddsAndDropsAtTheEnd()
    {
        TableGrid grid(2, 2, 1, 0);
        fill(grid, {"a|b", "c|d"});
        grid.setRowCount(4);
        QCOMPARE(modelText(grid), QStringLiteral("a|b\nc|d\n|\n|"));
        grid.setRowCount(1);
        QCOMPARE(modelText(grid), QStringLiteral("a|b"));
        // Growing again after the cut to one row must bring blank rows: "c|d" was dropped, not
        // just put out of sight.
        grid.setRowCount(3);
        QCOMPARE(modelText(grid), QStringLiteral("a|b\n|\n|"));
        QVERIFY(grid.isRowHidden(0));   // the heading row is shown as the header
    }

    // Clearing a depreciation table: single spaces down the first column and
    // along the first row, then one empty text over the block, and the
    // selection back to one cell.
    void fillSelectionSetsTheBlock_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("after");
        QTest::newRow("from row 0, column 1 to the last cell") << 0 << 1 << 2 << 2 << "a||\nd||\ng||";
        // The corners (2,2) and (1,1) come in reverse order and still mean rows 1 to 2 by columns
        // 1 to 2, so e, f, h and i go while d and g stay.
        QTest::newRow("a block given from its far corner") << 2 << 2 << 1 << 1 << "a|b|c\nd||\ng||";
        // The far corner (9,9) is cut back to (2,2), the last cell, and the grid does not grow to
        // meet it.
        QTest::newRow("a block past the grid stops at its edges") << 1 << 0 << 9 << 9 << "a|b|c\n||\n||";
        QTest::newRow("one cell") << 1 << 1 << 1 << 1 << "a|b|c\nd||f\ng|h|i";
    }
    void fillSelectionSetsTheBlock()
    {
        QFETCH(int, top);
        QFETCH(int, left);
        QFETCH(int, bottom);
        QFETCH(int, right);
        QFETCH(QString, after);
        TableGrid grid(3, 3, 0, 1);
        fill(grid, {"a|b|c", "d|e|f", "g|h|i"});
        // The current cell comes first and the far corner after it, because moving the current
        // cell ends a selection. Set the other way round, the block would shrink to one cell.
        grid.setRow(top);
        grid.setCol(left);
        grid.setRowSel(bottom);
        grid.setColSel(right);
        // The fill has to be on before the text is set: that one write then reaches the whole
        // block instead of the current cell alone.
        grid.setFillSelection(true);
        grid.setText(QString());
        grid.setFillSelection(false);
        QCOMPARE(modelText(grid), after);
    }

    void movingTheCurrentCellEndsTheSelection()
    {
        TableGrid grid(3, 3, 0, 1);
        grid.setRow(0);
        grid.setCol(0);
        grid.setRowSel(2);
        grid.setColSel(2);
        // The block from (0,0) to (2,2) ends here and only (1,0) is left selected. Had the far
        // corner survived, the "x" below would fill rows 1 and 2.
        grid.setRow(1);
        grid.setFillSelection(true);
        grid.setText(QStringLiteral("x"));
        QCOMPARE(modelText(grid), QStringLiteral("||\nx||\n||"));
    }

    void fixedCellsAreTheHeaders()
    {
        TableGrid loan(3, 2, 1, 0);
        fill(loan, {"Périodes| Bases", "15/03/97|100 000,00 F"});
        // The grid is never shown in this test, so isVisible() would be false for both headers.
        // isVisibleTo() tells whether a header would show along with its grid.
        QVERIFY(loan.horizontalHeader()->isVisibleTo(&loan));
        QVERIFY(!loan.verticalHeader()->isVisibleTo(&loan));
        // The heading keeps its leading space here; the copied text is where it gets trimmed.
        QCOMPARE(loan.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral(" Bases"));
        QVERIFY(loan.isRowHidden(0));

        // The same rule turned on its side: column 0 feeds the vertical header, row 1 giving "2",
        // and is itself hidden so the labels do not appear twice.
        TableGrid table(2, 3, 0, 1);
        fill(table, {"1|1997|x", "2|1998|y"});
        QVERIFY(table.verticalHeader()->isVisibleTo(&table));
        QCOMPARE(table.model()->headerData(1, Qt::Vertical).toString(), QStringLiteral("2"));
        QVERIFY(table.isColumnHidden(0));
    }

    void widthsInTwips()
    {
        TableGrid grid(2, 3, 0, 1);
        grid.setColWidth(1, 1641);
        grid.setColWidth(0, 600);
        // The width reads back as given, not rebuilt from the pixels, which would give 109 × 15 =
        // 1635.
        QCOMPARE(grid.colWidth(1), 1641);
        QCOMPARE(grid.horizontalHeader()->sectionSize(1), 109);   // 1641 / 15, to the nearest pixel
        QCOMPARE(grid.colWidth(0), 600);
        // Column 0 is hidden, so its width goes to the header that stands for it: 600 / 15 = 40
        // pixels.
        QCOMPARE(grid.verticalHeader()->width(), 40);             // the fixed column
        grid.resize(593, 289);
        // 593 pixels × 15 twips.
        QCOMPARE(grid.widthTwips(), 8895);
        const QString year = QStringLiteral("1997");
        QCOMPARE(grid.textWidthTwips(year), grid.fontMetrics().horizontalAdvance(year) * 15);
    }

    void alignments()
    {
        TableGrid grid(2, 3, 1, 0);
        // Row 0 is fixed, so a column's alignment governs row 1 only, and the fixed cell of a
        // column takes its own from setFixedAlignment.
        grid.setColAlignment(1, TableGrid::Align::Right);
        grid.setColAlignment(2, TableGrid::Align::Centre);
        grid.setFixedAlignment(0, TableGrid::Align::Centre);
        auto cellAlign = [&](int r, int c) {
            return grid.model()->index(r, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
        };
        QCOMPARE(cellAlign(1, 0), Qt::AlignLeft | Qt::AlignVCenter);   // the grid's own
        QCOMPARE(cellAlign(1, 1), Qt::AlignRight | Qt::AlignVCenter);
        // AlignCenter is a single enum value, wrapped so that both sides compare as Qt::Alignment.
        QCOMPARE(cellAlign(1, 2), Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(cellAlign(0, 0), Qt::Alignment(Qt::AlignCenter));     // a fixed cell
        // Column 1 is right-aligned, yet its heading stays at the left because no fixed alignment
        // was given for it.
        QCOMPARE(cellAlign(0, 1), Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(grid.model()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::Alignment(Qt::AlignCenter));
    }

    void heldUpdatesShowAtRelease()
    {
        TableGrid grid(2, 2, 1, 0);
        // One width is set before the hold and the other during it; both must stand after the
        // release, as 1500 / 15 = 100 and 1170 / 15 = 78 pixels.
        grid.setColWidth(1, 1500);
        grid.holdUpdates();
        // One heading row and 1188 rows under it, so the last row has index 1188.
        grid.setRowCount(1189);
        fill(grid, {"Périodes|Mois"});
        grid.setRow(1188);
        grid.setCol(1);
        grid.setText(QStringLiteral("1 188"));
        grid.setColWidth(0, 1170);
        // This is QWidget's own flag: while it is off the grid does not repaint, though writes are
        // still accepted.
        QVERIFY(!grid.updatesEnabled());
        grid.releaseUpdates();
        QVERIFY(grid.updatesEnabled());
        QCOMPARE(grid.model()->rowCount(), 1189);
        QCOMPARE(grid.model()->index(1188, 1).data().toString(), QStringLiteral("1 188"));
        QCOMPARE(grid.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Périodes"));
        QVERIFY(grid.isRowHidden(0));
        QCOMPARE(grid.horizontalHeader()->sectionSize(0), 78);
        QCOMPARE(grid.horizontalHeader()->sectionSize(1), 100);
    }

    void spreadsheetCell_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("copied");
        QTest::newRow("an amount loses its grouping and its franc") << "87 450,00 F" << "87450,00";
        QTest::newRow("a negative amount keeps its sign") << "-1 234,50 F" << "-1234,50";
        QTest::newRow("a small amount") << "0,01 F" << "0,01";
        QTest::newRow("a blank cell") << " " << "";
        QTest::newRow("an empty cell") << "" << "";
        QTest::newRow("a year as shown") << "1997" << "1997";
        // The leading zero must survive, so a cell is not read as a number and written out again.
        QTest::newRow("a month number as shown") << "01" << "01";
        QTest::newRow("a date as shown") << "15/03/97" << "15/03/97";
        // The final F alone does not make an amount; what stands before it must be one too.
        QTest::newRow("a text ending in F that is no amount") << "Total F" << "Total F";
        QTest::newRow("an amount in euros") << "-1 234,50 €" << "-1234,50";
    }
    void spreadsheetCell()
    {
        QFETCH(QString, shown);
        QFETCH(QString, copied);
        QCOMPARE(kalmora::spreadsheetCell(shown), copied);
    }

    void copyTextOfAHeadingRow()
    {
        TableGrid grid(3, 3, 1, 0);
        fill(grid, {"Périodes| Bases|Mois", "15/03/97|100 000,00 F|01", " ||"});
        // Cells are parted by tabs and each row ends with a newline, the last included. " Bases"
        // loses its space, and the blank row " ||" comes out as two tabs.
        QCOMPARE(grid.copyText(), QStringLiteral("Périodes\tBases\tMois\n15/03/97\t100000,00\t01\n\t\t\n"));
        grid.copyTable();
        QCOMPARE(QApplication::clipboard()->text(), grid.copyText());
    }

    void copyTextWithGivenHeadings()
    {
        TableGrid grid(2, 3, 0, 1);
        fill(grid, {"1|1997|1 422,22 F", "2|1998|2 000,00 F"});
        // This grid has no fixed row to take headings from, so they are given. Row 0 is then
        // copied as data, and the fixed column comes along as an ordinary first column.
        grid.setCopyHeadings({QStringLiteral("Ans"), QStringLiteral("Années"), QStringLiteral("Annuités")});
        QCOMPARE(grid.copyText(),
                 QStringLiteral("Ans\tAnnées\tAnnuités\n1\t1997\t1422,22\n2\t1998\t2000,00\n"));
    }

    // Choosing euros changes the sign of the amounts shown, and of the title
    // block printed above them; the copy stays plain numbers.
    void currencyChangeShowsTheNewSign()
    {
        TableGrid grid(3, 3, 1, 0);
        fill(grid, {"Périodes| Bases|Mois", "15/03/97|100 000,00 F|01", "15/04/97|-1,50 F|02"});
        grid.setTitleBlock(QStringLiteral("Prêt"), {{QStringLiteral("Montant emprunté"), QStringLiteral("100 000,00 F")}});
        // The currency belongs to the whole program. What is shown, copied and printed is gathered
        // first and compared only after the francs are back, because a failing QCOMPARE leaves the
        // function at once and would leave the later tests in euros.
        kalmora::setCurrency(kalmora::Currency::Euros);
        const QString shown = modelText(grid);
        const QString copied = grid.copyText();
        const auto facts = grid.document(QDate(2026, 1, 1)).facts;
        kalmora::setCurrency(kalmora::Currency::Francs);
        // Only the sign changes and the figures are not converted; the headings, dates and month
        // numbers stay as they were.
        QCOMPARE(shown, QStringLiteral("Périodes| Bases|Mois\n15/03/97|100 000,00 €|01\n15/04/97|-1,50 €|02"));
        QCOMPARE(copied, QStringLiteral("Périodes\tBases\tMois\n15/03/97\t100000,00\t01\n15/04/97\t-1,50\t02\n"));
        QCOMPARE(facts.value(0).second, QStringLiteral("100 000,00 €"));
        QCOMPARE(grid.cellText(1, 1), QStringLiteral("100 000,00 F"));   // and back
    }

    // Only the person's choice of a cell is announced: not the program's
    // writes, nor the first cell the view makes current when it takes the
    // focus; a click and the arrow keys are.
    void currentCellChangedForThePersonOnly()
    {
        TableGrid grid(3, 3, 1, 0);
        fill(grid, {"A|B|C", "1|2|3", "4|5|6"});
        QSignalSpy changed(&grid, &TableGrid::currentCellChanged);
        grid.show();
        grid.activateWindow();
        // A widget gets the keyboard focus only in an active window, so the test waits for that
        // before asking for it.
        QVERIFY(QTest::qWaitForWindowActive(&grid));
        grid.setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(grid.hasFocus());
        // Without a current cell by now, the count of 0 below would say nothing about the one the
        // view picks by itself.
        QVERIFY(grid.currentIndex().isValid());   // the view's own first cell
        grid.setRow(2);
        grid.setCol(1);
        grid.setText(QStringLiteral("7"));
        QCOMPARE(changed.count(), 0);

        // An item view takes its mouse events on the viewport, and visualRect() is in viewport
        // coordinates. Keys go to the grid itself.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, grid.visualRect(grid.model()->index(2, 2)).center());
        QCOMPARE(changed.count(), 1);
        // The signal carries row and column in the model's numbering, which counts the hidden
        // heading row.
        QCOMPARE(changed.last(), (QVariantList{2, 2}));
        QTest::keyClick(&grid, Qt::Key_Up);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last(), (QVariantList{1, 2}));
    }

    // A right click anywhere on the grid offers the copy, the print and the
    // save, the last two greyed while the table is blank; Ctrl+C in the grid
    // copies at once.
    void copyFromTheMenuAndTheKeyboard()
    {
        TableGrid grid(2, 2, 1, 0);
        fill(grid, {"Périodes|Mois", "15/03/97|01"});
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const QString expected = QStringLiteral("Périodes\tMois\n15/03/97\t01\n");

        // Emptied before each copy, so that a match can only come from the copy just made.
        QApplication::clipboard()->clear();
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), grid.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&grid, &click);
        // The menu is still open once the event has been handled, so it can be found as the active
        // popup and its actions triggered from here.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList captions;
        // Greyed entries get a mark, so one comparison checks the captions, their order and that
        // all three are enabled.
        for (const QAction *action : menu->actions())
            captions << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (grisé)"));
        QCOMPARE(captions, (QStringList{QStringLiteral("Copier le tableau"), QStringLiteral("Imprimer le tableau…"),
                                        QStringLiteral("Enregistrer le tableau…")}));
        menu->actions().first()->trigger();
        menu->close();
        QCOMPARE(QApplication::clipboard()->text(), expected);

        QApplication::clipboard()->clear();
        QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), expected);

        // Only the row under the headings is emptied: a table with nothing but its heading row
        // counts as blank for the print and the save, while the copy stays on offer.
        grid.setRow(1);
        for (int c = 0; c < 2; ++c) {
            grid.setCol(c);
            grid.setText(QString());
        }
        QApplication::sendEvent(&grid, &click);
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QVERIFY(menu->actions().at(0)->isEnabled());
        QVERIFY(!menu->actions().at(1)->isEnabled());
        QVERIFY(!menu->actions().at(2)->isEnabled());
        menu->close();
    }
};

// Supplies main() with a QApplication, which widgets, clipboard and popups need, and runs the
// private slots in the order they are declared.
QTEST_MAIN(TstTableGrid)
#include "tst_tablegrid.moc"
