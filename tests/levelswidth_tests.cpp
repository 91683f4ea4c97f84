// The levels window at every width it takes, in every language and at
// laptops' scales: nothing past the right edge, and at its least width each
// access key unique and showing its field.

#include "caserecord.h"
#include "controlwindow.h"
#include "levelswindowfixture.h"
#include "scenario.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

class LevelsWidthTest : public LevelsWindowFixture {
    Q_OBJECT

private slots:
    void accessKeysAreUniqueAndShowTheirField();
    void nothingReachesPastTheRightEdge_data();
    void nothingReachesPastTheRightEdge();
};

void LevelsWidthTest::accessKeysAreUniqueAndShowTheirField()
{
    TheCase()->setLevels({{u"a"_s, u"1"_s, u"2"_s}, {u"b"_s, u"3"_s, u"4"_s}});
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    window->resize(window->minimumWidth(), 300);
    QTRY_COMPARE(window->height(), 300);
    QList<QLabel *> labels;
    const QStringList keys = AccessKeys(window, &labels);
    for (const QString &key : keys)
        QVERIFY2(keys.count(key) == 1, qPrintable(key + u" in "_s + keys.join(u", "_s)));
    QCOMPARE(labels.size(), 2); // the levels' table and the prevalence
    auto *page = window->findChild<QScrollArea *>(u"contentPage"_s);
    auto *send = window->findChild<QPushButton *>(u"sendCutOffBtn"_s);
    for (QLabel *label : labels) {
        send->setFocus(); // at the foot: the field lies out of view
        const QKeyCombination key = QKeySequence::mnemonic(label->text())[0];
        QTest::keyClick(window->focusWidget(), key.key(), key.keyboardModifiers());
        QTRY_COMPARE(window->focusWidget(), label->buddy());
        const QRect shown(label->buddy()->mapTo(page->viewport(), QPoint()), label->buddy()->size());
        QVERIFY2(page->viewport()->rect().intersects(shown), qPrintable(label->objectName()));
    }
}

void LevelsWidthTest::nothingReachesPastTheRightEdge_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<qreal>("fontSize");
    // Beside the calculator on 1024- and 1366-pixel screens at scales 1 to
    // 2, in logical pixels, and the least width.
    for (const int width : {0, 330, 416, 505, 841}) {
        for (const qreal fontSize : {0.0, 15.0}) {
            const QByteArray name = (width ? QByteArray::number(width) + " px" : QByteArray("least width")) +
                                    (fontSize > 0 ? ", 15 pt" : "");
            QTest::newRow(name.constData()) << width << fontSize;
        }
    }
}

void LevelsWidthTest::nothingReachesPastTheRightEdge()
{
    QFETCH(int, width);
    QFETCH(qreal, fontSize);
    const ApplicationFontSize font(fontSize);
    QList<scenario::LevelRow> rows;
    for (const auto &[with, without] : kExample)
        rows.append({u"Ferritin 15 to 34 µg/l"_s, with.toString(), without.toString()});
    TheCase()->setLevels(rows);
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    // The content's least width; the window may be narrower where the
    // calculator leaves less room, and then scrolls.
    auto *page = window->findChild<QScrollArea *>(u"contentPage"_s);
    const int least = page->widget()->minimumSizeHint().width() + page->verticalScrollBar()->sizeHint().width();
    QVERIFY(least > 0);
    // Beside the calculator moved to the edge of a 1024-pixel screen.
    QVERIFY2(least <= 505 || fontSize > 0, qPrintable(u"least width %1"_s.arg(least)));
    window->resize(std::max(width, least), 700);
    QTRY_COMPARE(window->width(), std::max(width, least));
    QApplication::processEvents();

    const QStringList past = WhatDoesNotFit(page, window);
    QVERIFY2(past.isEmpty(), qPrintable(u"view %1 wide: "_s.arg(page->viewport()->width()) + past.join(u", "_s)));
    QCOMPARE(page->horizontalScrollBar()->maximum(), 0);
}

QUORVANE_TEST_MAIN(LevelsWidthTest)
#include "levelswidth_tests.moc"
