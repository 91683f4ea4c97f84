// The Compare Two Tests window's layout in every language and at fractional
// scales: every control named for a screen reader, access keys that reach
// their fields, nothing past the right edge at the narrowest width.

#include "caserecord.h"
#include "comparefixture.h"
#include "controlwindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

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
    QTest::addColumn<int>("width");
    for (const int width : {0, 416, 505})
        QTest::newRow(width ? qPrintable(QString::number(width) + u" px"_s) : "least width") << width;
}

void CompareLayoutTest::nothingReachesPastTheRightEdge()
{
    QFETCH(int, width);
    TheCase()->setComparison(Example(), {u"Faecal immunochemical test"_s, u"Guaiac faecal occult blood test"_s});
    CompareWindow *window = OpenCompare(m_calculator);
    QVERIFY(window);
    auto *page = window->findChild<QScrollArea *>(u"contentPage"_s);
    const int least = page->widget()->minimumSizeHint().width() + page->verticalScrollBar()->sizeHint().width();
    // Beside the calculator moved to the edge of a 1024-pixel screen.
    QVERIFY2(least <= 505, qPrintable(u"least width %1"_s.arg(least)));
    window->resize(std::max(width, least), 700);
    QTRY_COMPARE(window->width(), std::max(width, least));
    QApplication::processEvents();
    const QStringList past = WhatDoesNotFit(page, window);
    QVERIFY2(past.isEmpty(), qPrintable(u"view %1 wide: "_s.arg(page->viewport()->width()) + past.join(u", "_s)));
    QCOMPARE(page->horizontalScrollBar()->maximum(), 0);
}

QUORVANE_TEST_MAIN(CompareLayoutTest)
#include "comparelayout_tests.moc"
