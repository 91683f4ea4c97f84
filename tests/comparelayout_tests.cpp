// The Compare Two Tests window's layout in every language and at fractional
// scales: every control named for a screen reader, access keys that reach
// their fields, nothing past the right edge at the narrowest width and no
// row's name broken inside a word.

#include "caserecord.h"
#include "comparefixture.h"
#include "controlwindow.h"
#include "fittedtext.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// What the style puts beside a header's text.
int HeaderTextMargin(const QHeaderView *header)
{
    QStyleOptionHeader option;
    option.initFrom(header);
    option.orientation = header->orientation();
    option.text = u"x"_s;
    const QSize size = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
    return size.width() - header->fontMetrics().horizontalAdvance(option.text);
}

} // namespace

class CompareLayoutTest : public CalculatorTest {
    Q_OBJECT

private slots:
    void everyControlHasAnAccessibleName();
    void accessKeysAreUnique();
    void nothingReachesPastTheRightEdge_data();
    void nothingReachesPastTheRightEdge();
};

void CompareLayoutTest::everyControlHasAnAccessibleName()
{
    TheCase()->setComparison(Example(), {});
    CompareWindow *window = OpenCompare(m_calculator);
    QVERIFY(window);
    for (QWidget *control : window->findChildren<QWidget *>()) {
        // The corner button of a table takes no focus, and a screen reader skips it.
        if (!control->isVisible() || control->focusPolicy() == Qt::NoFocus ||
            !(qobject_cast<QLineEdit *>(control) || qobject_cast<QAbstractButton *>(control) ||
              qobject_cast<QTableWidget *>(control)))
            continue;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(),
                 qPrintable(control->objectName() + u' ' + QString::fromLatin1(control->metaObject()->className())));
    }
}

void CompareLayoutTest::accessKeysAreUnique()
{
    TheCase()->setComparison(Example(), {});
    CompareWindow *window = OpenCompare(m_calculator);
    QVERIFY(window);
    QList<QLabel *> labels;
    const QStringList keys = AccessKeys(window, &labels);
    for (const QString &key : keys)
        QVERIFY2(keys.count(key) == 1, qPrintable(key + u" in "_s + keys.join(u", "_s)));
    QCOMPARE(labels.size(), 5); // the two names, the paired table, the levels' two cut-offs
    for (QLabel *label : labels) {
        if (!label->buddy()->isVisible()) // the cut-offs, shown with results in levels
            continue;
        const QKeyCombination key = QKeySequence::mnemonic(label->text())[0];
        QTest::keyClick(window->focusWidget(), key.key(), key.keyboardModifiers());
        QTRY_COMPARE(window->focusWidget(), label->buddy());
    }
}

void CompareLayoutTest::nothingReachesPastTheRightEdge_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("width");
    // The room beside the calculator's entries on a 1024 x 768 screen, in
    // logical pixels: 333 at 1.25 (as placement gives it), 505 at 1. Names
    // of several words may need the room a scale of 1 leaves.
    const QStringList longNames = {u"Faecal immunochemical test"_s, u"Guaiac faecal occult blood test"_s};
    for (const int width : {0, 333, 416, 505}) {
        const QByteArray name = width ? QByteArray::number(width) + " px" : QByteArray("least width");
        QTest::newRow(name.constData()) << QStringList() << 333 << width;
        QTest::newRow((name + ", long names").constData()) << longNames << 505 << width;
    }
}

// Nothing past the right edge, and no row's name broken inside a word: its
// column is as wide as the longest word of each.
void CompareLayoutTest::nothingReachesPastTheRightEdge()
{
    QFETCH(QStringList, names);
    QFETCH(int, room);
    QFETCH(int, width);
    TheCase()->setComparison(Example(), names);
    CompareWindow *window = OpenCompare(m_calculator);
    QVERIFY(window);
    auto *page = window->findChild<QScrollArea *>(u"contentPage"_s);
    const int least = page->widget()->minimumSizeHint().width() + page->verticalScrollBar()->sizeHint().width();
    QVERIFY2(least <= room, qPrintable(u"least width %1"_s.arg(least)));
    window->resize(std::max(width, least), 700);
    QTRY_COMPARE(window->width(), std::max(width, least));
    QApplication::processEvents();
    const QStringList past = WhatDoesNotFit(page, window);
    QVERIFY2(past.isEmpty(), qPrintable(u"view %1 wide: "_s.arg(page->viewport()->width()) + past.join(u", "_s)));
    QCOMPARE(page->horizontalScrollBar()->maximum(), 0);
    for (const QTableWidget *table : window->findChildren<QTableWidget *>()) {
        if (!table->isVisible())
            continue;
        const QHeaderView *rowNames = table->verticalHeader();
        QFont bold = rowNames->font();
        bold.setBold(true); // as a selected row's name is drawn
        const int room = rowNames->width() - HeaderTextMargin(rowNames);
        for (int row = 0; row < table->rowCount(); ++row) {
            const QString name = table->verticalHeaderItem(row)->text();
            QVERIFY2(LongestWord(QFontMetrics(bold), name) <= room,
                     qPrintable(u"%1: “%2” in %3 px"_s.arg(table->objectName(), name).arg(room)));
        }
    }
}

QUORVANE_TEST_MAIN(CompareLayoutTest)
#include "comparelayout_tests.moc"
