// Whatever a person pastes or clicks, the calculator keeps working, shows no
// garbage and does not grow.

#include "controlwindow.h"
#include "guitest.h"
#include "pictures.h"
#include "resourcefolder.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace Qt::StringLiterals;

#ifndef __has_feature
// Compilers without this builtin could not parse the sanitizer condition further down. Here it
// becomes 0 there, and __SANITIZE_ADDRESS__ alone decides.
#define __has_feature(feature) 0
#endif

namespace {

// Resident memory of this process in KiB.
long ResidentKiB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The key is 6 characters long, so "VmRSS:    5120 kB" leaves "5120 kB" after trimming,
        // and its first word gives 5120.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

} // namespace

// Qt Test pairs slots by name: a slot ending in _data fills the table, then the slot without that
// ending runs once for each row.
class RobustnessTest : public CalculatorTest {
    Q_OBJECT

private slots:
    void pastedTextIsReadNotTrusted_data();
    void pastedTextIsReadNotTrusted();
    void thousandsOfPressesKeepMemoryFlat();
    void corruptPictureFilesAreNoPictures_data();
    void corruptPictureFilesAreNoPictures();

private:
    void paste(QWidget *field, const QString &text);
};

// Ctrl+V, as a person pastes; the field takes the shortcut itself.
void RobustnessTest::paste(QWidget *field, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void RobustnessTest::pastedTextIsReadNotTrusted_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("result"); // empty: the message instead

    // The percentages are complete before the paste, the counts lack tpFld.
    QTest::newRow("a megabyte of digits, prevalence") << u"preFld"_s << QString(1 << 20, u'7') << u""_s;
    // With tpFld unusable the three percentages still give the answer: 0.15 / (0.15 + 2.991) is
    // 4.8 %. A spoilt percentage leaves neither set complete, hence the message in those rows.
    QTest::newRow("a megabyte of digits, count") << u"tpFld"_s << QString(1 << 20, u'7') << u"4.8"_s;
    QTest::newRow("a megabyte of zeros then 5") << u"preFld"_s << (u"0."_s + QString(1 << 20, u'0') + u'5') << u""_s;
    QTest::newRow("a count in words") << u"tpFld"_s << u"fifteen"_s << u"4.8"_s;
    QTest::newRow("a count pasted whole") << u"tpFld"_s << u"15"_s << u"4.8"_s;
    // 1.5 * 10^21 true positives against 299 false ones round to 100, so this count is used and
    // not passed over for the percentages.
    QTest::newRow("a large table") << u"tpFld"_s << u"1500000000000000000000"_s << u"100"_s;
    QTest::newRow("control characters") << u"dtFld"_s << u"5\u0007\u0000\u001b0"_s << u""_s;
    QTest::newRow("Arabic-Indic digits") << u"dtFld"_s << u"\u0665\u0660"_s << u""_s;
    QTest::newRow("full-width digits") << u"tpFld"_s << u"\uff11\uff15"_s << u"4.8"_s;
    QTest::newRow("right-to-left mark") << u"tFld"_s << u"\u200f3"_s << u""_s;
    QTest::newRow("surrounding spaces") << u"tFld"_s << u"  3 \t"_s << u"4.8"_s;
}

void RobustnessTest::pastedTextIsReadNotTrusted()
{
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, result);
    // The colorectal example, complete in both sets, before the paste.
    QTest::keyClicks(m_calculator->preFld(), u"0.3"_s);
    QTest::keyClicks(m_calculator->dtFld(), u"50"_s);
    QTest::keyClicks(m_calculator->tFld(), u"3"_s);
    QTest::keyClicks(m_calculator->fpFld(), u"299"_s);
    QTest::keyClicks(m_calculator->fnFld(), u"15"_s);
    QTest::keyClicks(m_calculator->tnFld(), u"9671"_s);
    auto *target = m_calculator->findChild<QWidget *>(field);
    // A percentage field already holds the example's value. The paste must become the whole text,
    // or the size comparison below fails.
    if (auto *line = qobject_cast<QLineEdit *>(target))
        line->clear();

    paste(target, pasted);
    const QString inField = qobject_cast<QLineEdit *>(target) ? qobject_cast<QLineEdit *>(target)->text()
                                                              : qobject_cast<QTextEdit *>(target)->toPlainText();
    QCOMPARE(inField.size(), pasted.size()); // nothing cut off

    QElapsedTimer timer;
    timer.start();
    // Has to exist before the click, so that it is in place when Calculate shows its message; its
    // text is compared below.
    MessageBoxAnswerer answerer;
    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);
    QVERIFY2(timer.elapsed() < 3000, "Calculate took seconds");

    if (result.isEmpty()) {
        QCOMPARE(answerer.text(), u"Enter the 4 frequencies OR the 3 percentages."_s);
        QVERIFY(m_calculator->pppFld()->text().isEmpty());
    } else {
        QCOMPARE(m_calculator->pppFld()->text(), result);
    }
}

void RobustnessTest::thousandsOfPressesKeepMemoryFlat()
{
    // A failing QCOMPARE or QVERIFY returns from the lambda only, which must therefore return
    // void. The failure is still recorded for the test.
    const auto press = [this](int times) {
        for (int i = 0; i < times; ++i) {
            // 10 % prevalence, 90 % and 9 % give 9 / (9 + 8.1), which is 52.6 %.
            QTest::keyClicks(m_calculator->preFld(), u"10"_s);
            QTest::keyClicks(m_calculator->dtFld(), u"90"_s);
            QTest::keyClicks(m_calculator->tFld(), u"9"_s);
            QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);
            QCOMPARE(m_calculator->pppFld()->text(), u"52.6"_s);
            // Typing adds to what a field holds, so without this the next round would enter "1010"
            // instead of "10".
            QTest::mouseClick(m_calculator->ClearBtn(), Qt::LeftButton);
            QVERIFY(m_calculator->pppFld()->text().isEmpty());
        }
    };
    press(500); // warm up caches and allocator pools
    const long before = ResidentKiB();
    press(3000);
    const long after = ResidentKiB();
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
    // Skipped only after all presses have run, so the sanitizer still watches every one of them.
    QSKIP("AddressSanitizer keeps freed memory in quarantine; memory is measured in the plain build");
#endif
    QVERIFY(before > 0);
    // 2048 KiB over 3000 presses is about 700 bytes a press; a steady leak larger than that fails
    // here.
    QVERIFY2(after - before < 2048, qPrintable(u"grew by %1 KiB"_s.arg(after - before)));
}

void RobustnessTest::corruptPictureFilesAreNoPictures_data()
{
    QFile real(ResourceFolder() + u"/Info32.png"_s);
    // On failure this returns before any column or row exists.
    QVERIFY(real.open(QIODevice::ReadOnly));
    const QByteArray png = real.readAll();

    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("truncated PNG") << png.left(png.size() / 3);
    QTest::newRow("text named .png") << QByteArray("not a picture\n");
    // The PNG signature is exactly 8 bytes, so this content announces a picture and then holds
    // none.
    QTest::newRow("PNG header only") << png.left(8);
}

void RobustnessTest::corruptPictureFilesAreNoPictures()
{
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    QFile file(folder.filePath(u"Info32.png"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing flushes the buffered bytes, so the cache finds the complete content on disk.
    file.close();

    PictureCache cache(folder.path(), u"Info32.png"_s);
    QVERIFY(cache.picture().isNull());
    QVERIFY(cache.picture().isNull()); // looked up again, still nothing
}

QUORVANE_TEST_MAIN(RobustnessTest)
#include "robustness_tests.moc"
