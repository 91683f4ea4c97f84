// What the Details window keeps when it is closed and across runs: its place
// and size and the "what if" prevalence, the title and note that head the
// report, numbers kept with a point and shown in the locale's way, and no
// kept text that no key could have typed.

#include "detailsfixture.h"

#include "controlwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>

using namespace Qt::StringLiterals;

class DetailsKeptTest : public DetailsFixture {
    Q_OBJECT

private slots:
    void keepsWhatIfAndPlaceWhenReopened();
    void titleAndNoteHeadTheReportAndAreKept();
    void decimalSeparatorOfTheLocale();
    void keptTextsThatNoKeyCouldTypeAreDropped_data();
    void keptTextsThatNoKeyCouldTypeAreDropped();
};

// Closed and opened again, Details comes back where it was, as large, with
// the same "what if" prevalence; so it does after a restart, from the
// settings it keeps.
void DetailsKeptTest::keepsWhatIfAndPlaceWhenReopened()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    auto *field = details->findChild<QLineEdit *>(u"prevalenceFld"_s);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, u"2.5"_s);
    details->setGeometry(QRect(QPoint(100, 120), QSize(640, 520)));
    const QRect frame = details->frameGeometry();
    details->close();
    QTRY_VERIFY(!OpenDetailsWindow());

    details = openDetails();
    QVERIFY(details);
    QCOMPARE(details->findChild<QLineEdit *>(u"prevalenceFld"_s)->text(), u"2.5"_s);
    QCOMPARE(details->whatIfPrevalence(), 0.025);
    QVERIFY(details->findChild<QLabel *>(u"whatIfText"_s)->text().startsWith(u"In a group where 2.5\u00a0% have"_s));
    QCOMPARE(details->frameGeometry(), frame);
}

// A title and a note, typed once, follow the calculation: at the head of the
// report, and back in their fields after Details was closed. A long note
// wraps and its field grows, so that all of it stays in view.
void DetailsKeptTest::titleAndNoteHeadTheReportAndAreKept()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    auto *noteFld = details->findChild<QPlainTextEdit *>(u"noteFld"_s);
    const int oneLine = noteFld->height();
    const QString title = u"Ward 4 <screening> audit"_s;
    const QString note = u"Counts from the 2026 register of the regional screening programme, checked against the "
                         "laboratory's own records by R. Øberg and colleagues."_s;
    type(field(details, "titleFld"), title);
    noteFld->setFocus();
    QTest::keyClicks(noteFld, note);
    QStringList lines = details->report().split(u'\n');
    QCOMPARE(lines.mid(2, 2), (QStringList{title, note}));
    QTRY_VERIFY(noteFld->height() > oneLine);
    QTRY_COMPARE(noteFld->verticalScrollBar()->maximum(), 0); // every line in view
    QTest::keyClick(details->focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!OpenDetailsWindow());

    details = openDetails();
    QVERIFY(details);
    noteFld = details->findChild<QPlainTextEdit *>(u"noteFld"_s);
    QCOMPARE(field(details, "titleFld")->text(), title);
    QCOMPARE(noteFld->toPlainText(), note);
    // Set before the window had its width, then wrapped anew at a narrower one.
    QTRY_COMPARE(noteFld->verticalScrollBar()->maximum(), 0);
    details->resize(details->minimumWidth(), details->height());
    QTRY_COMPARE(noteFld->verticalScrollBar()->maximum(), 0);
    noteFld->setFocus();
    QTest::keyClick(noteFld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(noteFld, Qt::Key_Backspace);
    lines = details->report().split(u'\n');
    QCOMPARE(lines.value(2), title);
    QVERIFY(lines.value(3) != note);
    QTRY_COMPARE(noteFld->height(), oneLine);
}

// Where the locale writes a decimal comma, the percentage fields show one,
// whichever key typed it, as the results beside them do.
void DetailsKeptTest::decimalSeparatorOfTheLocale()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    type(field(details, "secondSensitivityFld"), u"90,5"_s);
    type(field(details, "secondFalsePositiveFld"), u"2.5"_s);
    QCOMPARE(field(details, "secondSensitivityFld")->text(), u"90,5"_s);
    QCOMPARE(field(details, "secondFalsePositiveFld")->text(), u"2,5"_s);
    type(field(details, "prevalenceFld"), u"0.5"_s);
    QCOMPARE(field(details, "prevalenceFld")->text(), u"0,5"_s);
    QCOMPARE(details->whatIfPrevalence(), 0.005);
    QVERIFY(text(details, "secondTestText").contains(u"0,5\u00a0%"_s));

    QVERIFY(Activate(m_calculator));
    enterCounts(QString(), QString(), QString(), QString());
    enterPercentages(u"0.3"_s, u"50"_s, u"3"_s);
    QCOMPARE(m_calculator->preFld()->text(), u"0,3"_s);
    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);
    QCOMPARE(m_calculator->pppFld()->text(), u"4,8"_s);

    // Kept with a point, shown with the comma again.
    const QPointer<DetailsWindow> closed = details;
    details->close();
    QTRY_VERIFY(!closed);
    QCOMPARE(QSettings(u"Quorvane"_s, u"Quorvane"_s).value(u"Details/whatIf"_s).toString(), u"0.5"_s);
    details = openDetails();
    QVERIFY(details);
    QCOMPARE(field(details, "prevalenceFld")->text(), u"0,5"_s);
    QCOMPARE(field(details, "secondFalsePositiveFld")->text(), u"2,5"_s);
}

void DetailsKeptTest::keptTextsThatNoKeyCouldTypeAreDropped_data()
{
    QTest::addColumn<QString>("whatIf");
    QTest::addColumn<QStringList>("secondTest");
    QTest::newRow("letters") << u"abc"_s << QStringList{u"90"_s, u"x"_s, u"10"_s, u"950"_s, QString(), QString()};
    QTest::newRow("a sign") << u"-50"_s << QStringList{u"90"_s, u"-5"_s, u"10"_s, u"950"_s, QString(), QString()};
    QTest::newRow("an exponent") << u"1e308"_s
                                 << QStringList{QString(), QString(), QString(), QString(), u"1e308"_s, u"5"_s};
    QTest::newRow("two points") << u"1.2.3"_s
                                << QStringList{QString(), QString(), QString(), QString(), u"90"_s, u"5.0.1"_s};
    QTest::newRow("too few texts") << QString() << QStringList{u"90"_s};
}

// A hand-edited settings file cannot put into a field what no key could
// type: such a value is dropped, and the example or nothing is shown.
void DetailsKeptTest::keptTextsThatNoKeyCouldTypeAreDropped()
{
    QFETCH(QString, whatIf);
    QFETCH(QStringList, secondTest);
    {
        QSettings settings(u"Quorvane"_s, u"Quorvane"_s);
        settings.setValue(u"Details/whatIf"_s, whatIf);
        settings.setValue(u"Details/secondTest"_s, secondTest);
    }
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    QCOMPARE(field(details, "prevalenceFld")->text(), u"10"_s);
    QVERIFY(details->chosenWhatIf().isEmpty());
    for (const char *name :
         {"secondTpFld", "secondFpFld", "secondFnFld", "secondTnFld", "secondSensitivityFld", "secondFalsePositiveFld"})
        QVERIFY2(field(details, name)->text().isEmpty(), name);
}

QUORVANE_TEST_MAIN(DetailsKeptTest)
#include "detailskept_tests.moc"
