// What Copy, Print and Export take out of the Details window: the report's
// sections and rows of numbers, Ctrl+C where the Edit menu says Copy, the PNG
// and the PDF block by block, and the export dialog that asks before it
// replaces a file.

#include "calculationrecord.h"
#include "chartstyle.h"
#include "controlwindow.h"
#include "detailswindow.h"
#include "guitest.h"
#include "measures.h"
#include "reportpages.h"

#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

DetailsWindow *OpenDetailsWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *details = qobject_cast<DetailsWindow *>(window); details && details->isVisible())
            return details;
    }
    return nullptr;
}

// The lines of a section of the copied report, up to the next empty line.
QStringList Section(const QString &report, const QString &heading)
{
    const QStringList lines = report.split(u'\n');
    const qsizetype start = lines.indexOf(heading);
    if (start < 0)
        return {};
    QStringList section;
    for (qsizetype i = start + 1; i < lines.size() && !lines[i].isEmpty(); ++i)
        section.append(lines[i]);
    return section;
}

// Whether any pixel of rect differs from white.
bool HasContent(const QImage &image, const QRect &rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.valid(x, y) && image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
        }
    }
    return false;
}

// The lowest row of a page that is not white, as a share of its height.
double InkBottom(const QImage &page)
{
    for (int y = page.height() - 1; y >= 0; --y) {
        if (HasContent(page, QRect(0, y, page.width(), 1)))
            return double(y) / page.height();
    }
    return 0;
}

QString Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class ReportTest : public CalculatorTest {
    Q_OBJECT

private slots:
    void cleanup();
    void copyGivesSectionsAndRowsOfNumbers_data();
    void copyGivesSectionsAndRowsOfNumbers();
    void ctrlCDoesWhatTheEditMenuSays();
    void pngHoldsEveryBlock();
    void pdfHoldsEveryBlockAndFillsItsPages();
    void exportAsksBeforeReplacingAFile();
    void exportReportsAnUnwritablePath_data();
    void exportReportsAnUnwritablePath();
    void tinyRatiosKeepTheirFigures();

private:
    DetailsWindow *calculateAndOpenDetails(const QStringList &counts);
};

void ReportTest::cleanup()
{
    LastCalculation()->clear();
    QLocale::setDefault(QLocale::system());
    CalculatorTest::cleanup();
}

DetailsWindow *ReportTest::calculateAndOpenDetails(const QStringList &counts)
{
    QTextEdit *cells[] = {m_calculator->tpFld(), m_calculator->fpFld(), m_calculator->fnFld(), m_calculator->tnFld()};
    for (int i = 0; i < 4; ++i)
        QTest::keyClicks(cells[i], counts[i]);
    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);
    if (!ChooseMenuItem(u"DetailsMenuItem"_s))
        return nullptr;
    DetailsWindow *details = OpenDetailsWindow();
    return details && Activate(details) ? details : nullptr;
}

void ReportTest::copyGivesSectionsAndRowsOfNumbers_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("ppvRow");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                             << u"Positive predictive value\t4.78\t2.92\t7.73\t%"_s;
    // A German spreadsheet reads "4,78" as a number, "4.78" as text or a date.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                            << u"Positive predictive value\t4,78\t2,92\t7,73\t%"_s;
}

void ReportTest::copyGivesSectionsAndRowsOfNumbers()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, ppvRow);
    QLocale::setDefault(locale);
    DetailsWindow *details = calculateAndOpenDetails({u"15"_s, u"299"_s, u"15"_s, u"9671"_s});
    QVERIFY(details);
    // The "what if" example is no input until the person chooses it.
    QVERIFY(!details->report().contains(u"In another group"_s));
    auto *whatIf = details->findChild<QLineEdit *>(u"prevalenceFld"_s);
    whatIf->setFocus();
    whatIf->selectAll();
    QTest::keyClicks(whatIf, u"10"_s);
    QApplication::clipboard()->clear();
    QVERIFY(ChooseMenuItem(u"EditCopy"_s));
    const QString report = QApplication::clipboard()->text();

    const QStringList lines = report.split(u'\n');
    QCOMPARE(lines.value(0), u"Details of the result"_s);
    QVERIFY2(lines.value(1).endsWith(u" · Quorvane 3.0"_s), qPrintable(lines.value(1)));
    QVERIFY2(lines.value(1).contains(QString::number(QDate::currentDate().year())), qPrintable(lines.value(1)));
    // The same sections as on paper, in order.
    qsizetype at = 0;
    for (const QString &heading : {u"Inputs"_s, u"In natural frequencies"_s, u"In plain words"_s,
                                   u"Measures of the test"_s, u"In another group"_s, u"Methods"_s}) {
        const qsizetype next = lines.indexOf(heading, at);
        QVERIFY2(next > at, qPrintable(heading));
        at = next;
    }
    QCOMPARE(Section(report, u"Inputs"_s),
             (QStringList{u"\tDisorder present\tDisorder absent"_s, u"Test positive\t15\t299"_s,
                          u"Test negative\t15\t9671"_s, u"Prevalence in another group\t10\t%"_s}));
    QVERIFY(Section(report, u"In plain words"_s).value(0).startsWith(u"About 1 in 21 people"_s));

    // The measures as rows a spreadsheet computes with.
    const QStringList rows = Section(report, u"Measures of the test"_s);
    QCOMPARE(rows.value(0), u"Measure\tValue\tLower\tUpper\tUnit"_s);
    QCOMPARE(rows.size(), 10);
    QVERIFY(rows.contains(ppvRow));
    for (const QString &row : rows.mid(1)) {
        const QStringList cells = row.split(u'\t');
        QCOMPARE(cells.size(), 5);
        bool ok[3] = {};
        const double value = locale.toDouble(cells[1], &ok[0]);
        const double lower = locale.toDouble(cells[2], &ok[1]);
        const double upper = locale.toDouble(cells[3], &ok[2]);
        QVERIFY2(ok[0] && ok[1] && ok[2], qPrintable(row));
        QVERIFY2(lower <= value && value <= upper, qPrintable(row));
        QVERIFY2(!cells[1].contains(locale.groupSeparator()) || locale.groupSeparator() == locale.decimalPoint(),
                 qPrintable(row));
        QCOMPARE(cells[4], row.contains(u"likelihood ratio"_s) ? QString() : u"%"_s);
    }
}

// Ctrl+C in the "what if" field copies its selection, and without one the
// report, as Edit > Copy does there.
void ReportTest::ctrlCDoesWhatTheEditMenuSays()
{
    DetailsWindow *details = calculateAndOpenDetails({u"15"_s, u"299"_s, u"15"_s, u"9671"_s});
    QVERIFY(details);
    auto *field = details->findChild<QLineEdit *>(u"prevalenceFld"_s);
    field->setFocus();
    QApplication::clipboard()->setText(u"stale"_s);

    field->deselect();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), details->report());

    field->selectAll();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), u"10"_s);
}

// Each block of the report is in the picture where the layout puts it, the
// last block included, and the pictures are as a render of the report has
// them; nothing reaches the right edge.
void ReportTest::pngHoldsEveryBlock()
{
    DetailsWindow *details = calculateAndOpenDetails({u"15"_s, u"299"_s, u"15"_s, u"9671"_s});
    QVERIFY(details);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"details.png"_s);
    QVERIFY(details->saveExport(file));
    const QImage png = QImage(file).convertToFormat(QImage::Format_RGB32);

    const ReportPages pages = details->pages();
    const QList<ReportPages::Placed> placed = pages.layout();
    QCOMPARE(placed.size(), 5);
    QCOMPARE(png.width(), 2 * int(ReportPages::kWidth));
    QCOMPARE(png.height(), int(std::ceil(2 * placed.last().rect.bottom())));
    const QImage whole = pages.image(2);
    for (const ReportPages::Placed &block : placed) {
        const QRect pixels = QRectF(block.rect.topLeft() * 2, block.rect.size() * 2).toAlignedRect();
        QVERIFY2(HasContent(png, pixels), qPrintable(u"block at %1"_s.arg(block.rect.top())));
        // (Text blocks hold the time of the export, which a second may have moved on.)
        if (block.pictures)
            QCOMPARE(png.copy(pixels), whole.convertToFormat(QImage::Format_RGB32).copy(pixels));
    }
    QVERIFY(!HasContent(png, QRect(png.width() - 2, 0, 2, png.height())));
    // The last lines: the methods' references.
    QVERIFY(HasContent(png, QRect(0, png.height() - 60, png.width(), 60)));
}

// The PDF has every block's text and its pictures, and no page but the last
// is left half empty.
void ReportTest::pdfHoldsEveryBlockAndFillsItsPages()
{
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty() ||
        QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty())
        QSKIP("poppler-utils are not installed");
    DetailsWindow *details = calculateAndOpenDetails({u"15"_s, u"299"_s, u"15"_s, u"9671"_s});
    QVERIFY(details);
    auto *whatIf = details->findChild<QLineEdit *>(u"prevalenceFld"_s);
    whatIf->setFocus();
    whatIf->selectAll();
    QTest::keyClicks(whatIf, u"10"_s);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"details.pdf"_s);
    QVERIFY(details->saveExport(pdf));
    const QString info = Run(u"pdfinfo"_s, {pdf});
    QVERIFY2(info.contains(QRegularExpression(u"Title: +Details of the result\n"_s)), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(u"Creator: +Quorvane 3.0\n"_s)), qPrintable(info));

    const QString text = Run(u"pdftotext"_s, {pdf, u"-"_s}).simplified();
    for (const QString &expected :
         {u"Details of the result"_s, u"Quorvane 3.0"_s, u"Disorder present"_s, u"9,671"_s,
          // (simplified() makes every no-break space a space.)
          u"15 have the disorder: 4.78 %."_s, u"About 1 in 650 people who test negative"_s,
          u"Negative likelihood ratio 0.515 0.360–0.737"_s, u"In a group where 10 % have the disorder"_s}) {
        QVERIFY2(text.contains(expected), qPrintable(expected + u" not in: "_s + text.left(300)));
    }
    // A line may end after a page range's dash, as after any en dash.
    QVERIFY(
        text.contains(QRegularExpression(u"Mercaldo, Lau & Zhou, Statistics in Medicine 2007;26:2170– ?2183\\)"_s)));

    QVERIFY(QProcess::execute(u"pdftoppm"_s, {u"-r"_s, u"40"_s, u"-png"_s, pdf, folder.filePath(u"page"_s)}) == 0);
    const QStringList pageFiles = QDir(folder.path()).entryList({u"page*.png"_s}, QDir::Files, QDir::Name);
    QVERIFY(!pageFiles.isEmpty());
    for (qsizetype i = 0; i < pageFiles.size(); ++i) {
        // Each page has its number at its foot, below everything else.
        const QString number = u"Page %1 of %2"_s.arg(i + 1).arg(pageFiles.size());
        const QString page = Run(u"pdftotext"_s, {u"-f"_s, QString::number(i + 1), u"-l"_s, QString::number(i + 1),
                                                  u"-layout"_s, pdf, u"-"_s})
                                 .trimmed();
        QVERIFY2(page.endsWith(number), qPrintable(page.right(300)));
        if (i + 1 == pageFiles.size())
            break;
        // Above the page number's band, the 8 % at the foot (margin included).
        QImage image(folder.filePath(pageFiles[i]));
        image = image.copy(0, 0, image.width(), int(image.height() * 0.92));
        const double bottom = InkBottom(image) * 0.92;
        QVERIFY2(bottom > 0.75, qPrintable(u"page %1 ends at %2 of its height"_s.arg(i + 1).arg(bottom)));
    }
    // Both pairs of pictures are drawn: their hues are on the pages.
    int coloured = 0;
    for (const QString &pageFile : pageFiles) {
        const QImage page = QImage(folder.filePath(pageFile)).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QColor pixel(page.pixel(x, y));
                coloured += qAbs(pixel.red() - chart::kDisorder.red()) < 30 &&
                            qAbs(pixel.green() - chart::kDisorder.green()) < 30 &&
                            qAbs(pixel.blue() - chart::kDisorder.blue()) < 30;
            }
        }
    }
    QVERIFY2(coloured > 100, qPrintable(QString::number(coloured)));
}

// With marker.pdf in the folder, "marker" and Save asks first; No, the
// default, leaves the file and the dialog open; Yes replaces it.
void ReportTest::exportAsksBeforeReplacingAFile()
{
    DetailsWindow *details = calculateAndOpenDetails({u"15"_s, u"299"_s, u"15"_s, u"9671"_s});
    QVERIFY(details);
    QTemporaryDir folder;
    const QString marker = folder.filePath(u"marker.pdf"_s);
    {
        QFile file(marker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("marker");
    }

    for (const bool replace : {false, true}) {
        QVERIFY(Activate(details)); // offscreen, a closed dialog leaves no window active
        auto question = std::make_shared<QString>();
        WhenModal([&folder, question, replace](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return false;
            dialog->setDirectory(folder.path());
            auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
            name->setText(u"marker"_s);
            WhenModal([question, replace, dialog](QWidget *box) {
                auto *asking = qobject_cast<QMessageBox *>(box);
                if (!asking)
                    return false;
                *question = asking->text();
                if (replace) {
                    asking->button(QMessageBox::Yes)->click();
                } else {
                    QTest::keyClick(asking, Qt::Key_Return); // the default button
                    QTimer::singleShot(50, dialog, &QDialog::reject);
                }
                return true;
            });
            QTest::keyClick(name, Qt::Key_Return);
            return true;
        });
        QVERIFY(ChooseMenuItem(u"Export"_s));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY2(question->contains(u"marker.pdf already exists"_s), qPrintable(*question));
        QFile file(marker);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QCOMPARE(content == "marker", !replace);
        if (replace)
            QVERIFY(content.startsWith("%PDF"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{u"marker.pdf"_s});
    }
}

void ReportTest::exportReportsAnUnwritablePath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder that does not exist")
        << u"no such folder/details.pdf"_s << u"The folder “%1/no such folder” does not exist."_s;
    QTest::newRow("a file where the folder should be") << u"a file/details.png"_s << u"“%1/a file” is not a folder."_s;
}

// The message names the file and gives the reason as a sentence; nothing is
// left of a file that could not be written, and an old one stays whole.
void ReportTest::exportReportsAnUnwritablePath()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    DetailsWindow *details = calculateAndOpenDetails({u"15"_s, u"299"_s, u"15"_s, u"9671"_s});
    QVERIFY(details);
    QTemporaryDir folder;
    QFile file(folder.filePath(u"a file"_s));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("kept") == 4);
    file.close();
    const QString path = folder.filePath(name);

    const MessageBoxAnswerer answerer;
    QVERIFY(!details->saveExport(path));
    QCOMPARE(answerer.text(), u"Quorvane could not save “%1”.\n%2"_s.arg(path, reason.arg(folder.path())));
    QVERIFY(!QFile::exists(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("kept"));
}

// A likelihood ratio of 10^-8 keeps its three significant figures: written
// with a power of ten on paper, as a number a spreadsheet reads when copied.
void ReportTest::tinyRatiosKeepTheirFigures()
{
    DetailsWindow *details = calculateAndOpenDetails({u"99999999"_s, u"1"_s, u"1"_s, u"99999999"_s});
    QVERIFY(details);
    QVERIFY2(details->report().contains(u"Negative likelihood ratio\t1.00e-08\t1.41e-09\t7.10e-08\t"_s),
             qPrintable(details->report()));
    auto *table = details->findChild<QTableWidget *>(u"measuresTable"_s);
    const int row = int(calc::Row::NegativeLikelihoodRatio);
    QCOMPARE(table->verticalHeaderItem(row)->text(), u"Negative likelihood ratio"_s);
    QCOMPARE(table->item(row, 0)->text(), u"1.00 × 10⁻⁸"_s);
    QCOMPARE(table->item(row, 1)->text(), u"1.41 × 10⁻⁹–7.10 × 10⁻⁸"_s);
}

QUORVANE_TEST_MAIN(ReportTest)
#include "report_tests.moc"
