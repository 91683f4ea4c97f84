// A prevalence typed in Details' "what if" field as people of a sample, as
// a person types it in their language: the sentence, the intervals that
// carry the sample's uncertainty, the curves' band, what is kept, and the
// texts that give no prevalence. Figures checked with R (see
// prevalence_tests.cpp): table 45 / 6 / 5 / 144 at 8 of 400.

#include "detailsfixture.h"

#include "caserecord.h"
#include "controlwindow.h"
#include "prevalencecurves.h"
#include "prevalencetext.h"

#include <QClipboard>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The language's own word for "x of n", as the desktop's language set it.
QString OfWord()
{
    const QString language = QLocale().name().left(2);
    return language == u"de"_s ? u"von"_s : language == u"fr"_s ? u"sur"_s : language == u"es"_s ? u"de"_s : u"of"_s;
}

// "13.8–56.9" with the language's decimal point.
QString Figures(const char *english)
{
    QString text = QString::fromUtf8(english);
    return QLocale().decimalPoint() == u',' ? text.replace(u'.', u',') : text;
}

} // namespace

class DetailsSampleTest : public DetailsFixture {
    Q_OBJECT

private slots:
    void init();
    void typedInTheLanguagesOwnWords();
    void everyFormReadsTheSame_data();
    void everyFormReadsTheSame();
    void noneOrAllOfTheSample();
    void textsThatGiveNoPrevalence_data();
    void textsThatGiveNoPrevalence();
    void keptAndShownAgain();
    void exportedWithTheSample();

private:
    QLineEdit *whatIfField() { return field(m_details, "prevalenceFld"); }
    QString whatIf() { return text(m_details, "whatIfText"); }

    DetailsWindow *m_details = nullptr;
};

void DetailsSampleTest::init()
{
    DetailsFixture::init();
    enterCounts(u"45"_s, u"6"_s, u"5"_s, u"144"_s);
    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);
    m_details = openDetails();
    QVERIFY(m_details);
}

void DetailsSampleTest::typedInTheLanguagesOwnWords()
{
    type(whatIfField(), u"8 "_s + OfWord() + u" 400"_s);
    QCOMPARE(whatIfField()->text(), u"8 "_s + OfWord() + u" 400"_s);
    const QString sentence = whatIf();
    // The sample, its share and Wilson interval, then both predictive values
    // with intervals that carry the sample's uncertainty too.
    QVERIFY2(sentence.contains(Figures("2.00")), qPrintable(sentence));
    QVERIFY2(sentence.contains(Figures("1.02–3.90")), qPrintable(sentence));
    QVERIFY2(sentence.contains(Figures("31.5")), qPrintable(sentence));
    QVERIFY2(sentence.contains(Figures("13.8–56.9")), qPrintable(sentence));
    QVERIFY2(sentence.contains(Figures("99.79")), qPrintable(sentence));
    QVERIFY2(sentence.contains(Figures("99.37–99.9")), qPrintable(sentence));
    // The percent sign after the field would misname a sample.
    QVERIFY(!m_details->findChild<QLabel *>(u"percentLabel"_s)->isVisible());
    // The methods give the Bayesian intervals beside the logit ones.
    QVERIFY2(text(m_details, "methodsText").contains(u"Jeffreys"_s), qPrintable(text(m_details, "methodsText")));
}

void DetailsSampleTest::everyFormReadsTheSame_data()
{
    QTest::addColumn<QString>("keys");
    QTest::newRow("of") << u"8 of 400"_s;
    QTest::newRow("a slash") << u"8/400"_s;
    QTest::newRow("a slash with spaces") << u"8 / 400"_s;
    QTest::newRow("in") << u"8 in 400"_s;
    QTest::newRow("German") << u"8 von 400"_s;
    QTest::newRow("French") << u"8 sur 400"_s;
    QTest::newRow("Spanish") << u"8 de 400"_s;
    QTest::newRow("capitals") << u"8 OF 400"_s;
}

void DetailsSampleTest::everyFormReadsTheSame()
{
    QFETCH(QString, keys);
    type(whatIfField(), keys);
    QCOMPARE(whatIfField()->text(), keys);
    QCOMPARE(TheCase()->whatIf(), u"8/400"_s);
    QCOMPARE(m_details->whatIfPrevalence(), 0.02);
    QVERIFY2(whatIf().contains(Figures("13.8–56.9")), qPrintable(whatIf()));
    const auto *curves = m_details->findChild<PrevalenceCurves *>();
    QVERIFY2(curves->description().contains(Figures("1.02–3.90")), qPrintable(curves->description()));
}

// The logit of 0 or 1 is infinite: no logit interval, and the sentence says
// why; the Bayesian interval still exists and is given.
void DetailsSampleTest::noneOrAllOfTheSample()
{
    for (const QString &keys : {u"0/400"_s, u"400/400"_s}) {
        type(whatIfField(), keys);
        const QString sentence = whatIf();
        QVERIFY2(sentence.contains(u"Jeffreys"_s), qPrintable(sentence));
        QVERIFY2(!sentence.contains(u"logit interval "_s), qPrintable(sentence));
        QVERIFY2(!sentence.contains(u"nan"_s, Qt::CaseInsensitive), qPrintable(sentence));
    }
}

void DetailsSampleTest::textsThatGiveNoPrevalence_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("says");
    QTest::newRow("0 of 0") << u"0 of 0"_s << u"A sample of 0 people"_s;
    QTest::newRow("5 of 3") << u"5 of 3"_s << u"5 of 3 cannot be"_s;
    QTest::newRow("-1 of 10") << u"-1 of 10"_s << u"two whole numbers"_s;
    QTest::newRow("1e9 of 2e9") << u"1e9 of 2e9"_s << u"two whole numbers"_s;
    QTest::newRow("1,5 of 10") << u"1,5 of 10"_s << u"two whole numbers"_s;
    QTest::newRow("past 10^15") << u"1 of 2000000000000000"_s << u"at most 10^15 people"_s;
}

// Pasted, so that the key rules let every character through.
void DetailsSampleTest::textsThatGiveNoPrevalence()
{
    QFETCH(QString, pasted);
    QFETCH(QString, says);
    if (QLocale().language() != QLocale::C && QLocale().language() != QLocale::English)
        QSKIP("the sentences are checked in English");
    QApplication::clipboard()->setText(pasted);
    whatIfField()->setFocus();
    whatIfField()->selectAll();
    QTest::keyClick(whatIfField(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(whatIfField()->text(), pasted);
    QVERIFY2(whatIf().contains(says), qPrintable(whatIf()));
    QVERIFY(std::isnan(m_details->whatIfPrevalence()));
    // Nothing that a file or the next run could not give back is kept.
    QVERIFY2(!PrevalenceText::isKept(TheCase()->whatIf()), qPrintable(TheCase()->whatIf()));
}

// Kept in the case as "8/400", and shown again in the reader's words by the
// next Details.
void DetailsSampleTest::keptAndShownAgain()
{
    type(whatIfField(), u"8/400"_s);
    QCOMPARE(TheCase()->whatIf(), u"8/400"_s);
    m_details->close();
    QTRY_VERIFY(!OpenDetailsWindow());
    m_details = openDetails();
    QVERIFY(m_details);
    QCOMPARE(whatIfField()->text(), u"8 "_s + OfWord() + u" 400"_s);
    QVERIFY2(whatIf().contains(Figures("13.8–56.9")), qPrintable(whatIf()));
}

// The PDF holds the sample's rows, its sentence and both methods.
void DetailsSampleTest::exportedWithTheSample()
{
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QSKIP("poppler-utils are not installed");
    if (QLocale().language() != QLocale::C && QLocale().language() != QLocale::English)
        QSKIP("the export is checked in English");
    type(whatIfField(), u"8 of 400"_s);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"details.pdf"_s);
    QVERIFY(m_details->saveExport(pdf));
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {pdf, u"-"_s});
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    for (const QString &expected : {u"People in the other group’s sample: 400"_s, u"Of them with the disorder: 8"_s,
                                    u"A sample of 400 people from the group has 8 with the disorder"_s, u"13.8–56.9"_s,
                                    u"Bayesian credible intervals are 13.9–57.3"_s})
        QVERIFY2(text.contains(expected), qPrintable(expected + u" not in: "_s + text));
}

QUORVANE_TEST_MAIN(DetailsSampleTest)
#include "detailssample_tests.moc"
