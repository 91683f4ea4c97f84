// Built into a folder with no pictures beside it: the window must work without them.

#include "aboutwindow.h"
#include "canvas.h"
#include "controlwindow.h"
#include "guitest.h"
#include "pictures.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// Pictures are checked to be null first, then each window is painted without them, and last a
// calculation is run through the real fields.
class NoPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void windowWorksWithoutInfo32()
    {
        // If a picture were found here, the later checks would prove nothing.
        QVERIFY(Info32().isNull());
        QVERIFY(Calc96().isNull());

        QVERIFY(AboutWnd()->Canvas1()->backdrop().isNull());
        QVERIFY(!AboutWnd()->grab().isNull()); // paints without a picture

        ControlWindow *window = OpenCalculator();
        QVERIFY(window);
        QVERIFY(window->Canvas2()->backdrop().isNull());
        QVERIFY(!window->grab().isNull());

        QTest::keyClicks(window->preFld(), u"10"_s);
        QTest::keyClicks(window->dtFld(), u"90"_s);
        QTest::keyClicks(window->tFld(), u"9"_s);
        QTest::mouseClick(window->CalculateBtn(), Qt::LeftButton);
        // 10 % × 90 % = 0.09 true positives against 90 % × 9 % = 0.081 false ones: 0.09 / 0.171 =
        // 52.6 %.
        QCOMPARE(window->pppFld()->text(), u"52.6"_s);
    }
};

QUORVANE_TEST_MAIN(NoPicturesTest)
#include "nopictures_tests.moc"
