// The Details window's layout: where it opens beside the calculator, its rows
// side by side or stacked, a large font, and at every width it takes, in
// every language and at laptops' scales, nothing past the right edge and
// each Alt key doing one thing and showing its field.

#include "detailsfixture.h"

#include "placement.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>

using namespace Qt::StringLiterals;

class DetailsLayoutTest : public DetailsFixture {
    Q_OBJECT

private slots:
    void placesBesideTheCalculator_data();
    void placesBesideTheCalculator();
    void rowsStackWhereTwoColumnsDoNotFit_data();
    void rowsStackWhereTwoColumnsDoNotFit();
    void largeFontGrowsTheTableAndThePictures();
    void mnemonicsAreUniqueAndShowTheirField();
    void nothingReachesPastTheRightEdge_data();
    void nothingReachesPastTheRightEdge();
};

void DetailsLayoutTest::placesBesideTheCalculator_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("calculator");
    QTest::addColumn<bool>("mayMove");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<QRect>("movedTo");

    const QRect laptop(0, 0, 1366, 768);
    // Where openbox puts it: in the middle; without a window manager: at 0, 0.
    QTest::newRow("room on the right") << laptop << QRect(0, 0, 517, 490) << true << QRect(525, 0, 841, 700)
                                       << QRect(0, 0, 517, 490);
    QTest::newRow("centred, the right is just wide enough")
        << laptop << QRect(425, 145, 517, 478) << true << QRect(950, 68, 416, 700) << QRect(425, 145, 517, 478);
    QTest::newRow("at the right edge, room on the left")
        << laptop << QRect(849, 0, 517, 490) << true << QRect(0, 0, 841, 700) << QRect(849, 0, 517, 490);
    QTest::newRow("room below") << QRect(0, 0, 1000, 1200) << QRect(240, 0, 517, 490) << true
                                << QRect(50, 498, 950, 700) << QRect(240, 0, 517, 490);
    // No room beside it where it stands: it goes to the left edge, which
    // makes room on its right.
    QTest::newRow("1024 x 768, centred") << QRect(0, 0, 1024, 768) << QRect(254, 145, 517, 478) << true
                                         << QRect(525, 68, 499, 700) << QRect(0, 145, 517, 478);
    QTest::newRow("1024 x 768 at 1.25") << QRect(0, 0, 819, 614) << QRect(151, 69, 517, 476) << true
                                        << QRect(486, 0, 333, 614) << QRect(0, 69, 517, 476);
    // Where the person put it, it stays: Details covers the least of it.
    QTest::newRow("1024 x 768, centred by the person") << QRect(0, 0, 1024, 768) << QRect(254, 145, 517, 478) << false
                                                       << QRect(734, 68, 290, 700) << QRect(254, 145, 517, 478);
    QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << QRect(0, 0, 517, 490) << true << QRect(486, 0, 314, 600)
                               << QRect(0, 0, 517, 490);
    // A panel takes the top of the screen.
    QTest::newRow("below a panel") << QRect(0, 32, 1366, 736) << QRect(0, 32, 517, 490) << true
                                   << QRect(525, 32, 841, 700) << QRect(0, 32, 517, 490);
}

// Details never lies over the calculator where there is room beside it, if
// need be after moving a calculator the person has not moved; else it covers
// the least of the table, the fields, the result and Calculate (the frame's
// area from 36, 130 to 478, 450).
void DetailsLayoutTest::placesBesideTheCalculator()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, calculator);
    QFETCH(bool, mayMove);
    QFETCH(QRect, expected);
    QFETCH(QRect, movedTo);
    const QRect entries = QRect(36, 130, 442, 320).translated(calculator.topLeft());
    const Placement placed =
        PlaceBesideCalculator(calculator, entries, QSize(950, 700), QSize(290, 300), screen, mayMove);
    QCOMPARE(placed.details, expected);
    QCOMPARE(placed.calculator, movedTo);
    QVERIFY(screen.contains(placed.details) && screen.contains(placed.calculator));
    QVERIFY(placed.details.width() >= 290);
    // Where it is moved, the calculator's entries stay in view.
    if (movedTo != calculator)
        QVERIFY(!placed.details.intersects(entries.translated(movedTo.topLeft() - calculator.topLeft())));
}

void DetailsLayoutTest::rowsStackWhereTwoColumnsDoNotFit_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("sideBySide");
    QTest::newRow("wide") << 1000 << true;
    QTest::newRow("beside the calculator on a 1024 screen") << 505 << false;
    QTest::newRow("narrow") << 420 << false;
}

// Side by side or one above the other, the pictures keep a legible size, the
// slider a usable width, and nothing needs a horizontal scroll bar.
void DetailsLayoutTest::rowsStackWhereTwoColumnsDoNotFit()
{
    QFETCH(int, width);
    QFETCH(bool, sideBySide);
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    details->resize(width, 700);
    QTRY_COMPARE(details->width(), width);
    QApplication::processEvents();

    auto *tree = details->findChild<QWidget *>(u"frequencyTree"_s);
    auto *icons = details->findChild<QWidget *>(u"iconArray"_s);
    QTRY_COMPARE(tree->y() == icons->y(), sideBySide);
    QCOMPARE(icons->x() > tree->x(), sideBySide);
    for (const char *name : {"frequencyTree", "iconArray", "prevalenceCurves", "faganNomogram"}) {
        auto *chart = details->findChild<QWidget *>(QString::fromLatin1(name));
        QVERIFY2(chart->width() >= chart->minimumSizeHint().width(), name);
        QVERIFY2(std::abs(chart->height() - chart->width() * 300 / 420) <= 1,
                 qPrintable(QString::fromLatin1(name) + u" %1x%2"_s.arg(chart->width()).arg(chart->height())));
    }
    QVERIFY(details->findChild<QSlider *>(u"prevalenceSlider"_s)->width() >= 200);
    auto *scroll = details->findChild<QScrollArea *>(u"contentPage"_s);
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
}

// With a 15 pt desktop font the table still shows every row whole, and the
// pictures grow, so that their text grows with the font.
void DetailsLayoutTest::largeFontGrowsTheTableAndThePictures()
{
    const QFont normal = QApplication::font();
    QFont large = normal;
    large.setPointSizeF(15);
    QApplication::setFont(large);
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QApplication::setFont(normal);
    QVERIFY(details);

    auto *table = details->findChild<QTableWidget *>(u"measuresTable"_s);
    int rows = table->horizontalHeader()->height() + 2 * table->frameWidth();
    for (int row = 0; row < table->rowCount(); ++row)
        rows += table->rowHeight(row);
    QCOMPARE(table->height(), rows);
    QCOMPARE(table->verticalScrollBar()->maximum(), 0);
    QVERIFY(table->rowHeight(0) >= QFontMetrics(large).height());
    int columns = table->verticalHeader()->width() + 2 * table->frameWidth();
    for (int column = 0; column < table->columnCount(); ++column)
        columns += table->columnWidth(column);
    QVERIFY(table->width() >= columns);
    QVERIFY(QFontMetrics(large).horizontalAdvance(u"99.74–99.906\u00a0%"_s) <= table->columnWidth(1));

    auto *tree = details->findChild<QWidget *>(u"frequencyTree"_s);
    const double scale = QFontInfo(large).pixelSize() / 12.0;
    QVERIFY2(tree->minimumSizeHint().width() >= int(420 * scale * 3 / 5) - 1, qPrintable(QString::number(scale)));
}

// In Details each Alt key does one thing, the menus' first; a field reached
// by its label's Alt key is scrolled into view, so that the next keys go
// where the person sees.
void DetailsLayoutTest::mnemonicsAreUniqueAndShowTheirField()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    details->resize(details->minimumWidth(), 300);
    QTRY_COMPARE(details->height(), 300);

    QList<QLabel *> labels;
    const QStringList keys = AccessKeys(details, &labels);
    for (const QString &key : keys)
        QVERIFY2(keys.count(key) == 1, qPrintable(key + u" in "_s + keys.join(u", "_s)));

    auto *page = details->findChild<QScrollArea *>(u"contentPage"_s);
    QTRY_VERIFY(page->widget()->width() <= page->viewport()->width());
    for (QLabel *label : labels) {
        details->findChild<QWidget *>(u"sentenceText"_s)->setFocus();
        page->verticalScrollBar()->setValue(0);
        const QKeyCombination key = QKeySequence::mnemonic(label->text())[0];
        QTest::keyClick(details->focusWidget(), key.key(), key.keyboardModifiers());
        QTRY_COMPARE(details->focusWidget(), label->buddy());
        const QRect shown(label->buddy()->mapTo(page->viewport(), QPoint()), label->buddy()->size());
        QVERIFY2(page->viewport()->rect().contains(shown), qPrintable(label->objectName()));
    }
}

void DetailsLayoutTest::nothingReachesPastTheRightEdge_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<qreal>("fontSize");
    // The widths placement gives beside the calculator on 1024- and
    // 1366-pixel screens (at scales 1 to 2 in logical pixels), and the
    // window's least width.
    for (const int width : {0, 330, 357, 390, 416, 505, 841, 950}) {
        for (const qreal fontSize : {0.0, 15.0}) {
            const QByteArray name = (width ? QByteArray::number(width) + " px" : QByteArray("least width")) +
                                    (fontSize > 0 ? ", 15 pt" : "");
            QTest::newRow(name.constData()) << width << fontSize;
        }
    }
}

// At every width the window takes, with a second test filled, no part of
// Details reaches past the right edge of its view, and none is narrower than
// it needs to be: sentences wrap, tables and pictures fit.
void DetailsLayoutTest::nothingReachesPastTheRightEdge()
{
    QFETCH(int, width);
    QFETCH(qreal, fontSize);
    const ApplicationFontSize font(fontSize);
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    for (const auto &[name, count] : {std::pair{"secondTpFld", u"90"_s},
                                      {"secondFpFld", u"50"_s},
                                      {"secondFnFld", u"10"_s},
                                      {"secondTnFld", u"950"_s}})
        type(field(details, name), count);
    type(field(details, "prevalenceFld"), u"2,5"_s);
    // The window takes no width narrower than its least, one column.
    const int least = details->minimumWidth();
    QVERIFY(least > 0);
    details->resize(std::max(width, least), 700);
    QTRY_COMPARE(details->width(), std::max(width, least));
    QApplication::processEvents();

    auto *page = details->findChild<QScrollArea *>(u"contentPage"_s);
    const QStringList past = WhatDoesNotFit(page, details);
    QVERIFY2(past.isEmpty(), qPrintable(u"view %1 wide: "_s.arg(page->viewport()->width()) + past.join(u", "_s)));
    QCOMPARE(page->horizontalScrollBar()->maximum(), 0);
}

QUORVANE_TEST_MAIN(DetailsLayoutTest)
#include "detailslayout_tests.moc"
