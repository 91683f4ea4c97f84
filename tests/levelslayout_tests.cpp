// How the window of results at several levels lays out what it shows, read
// from what its tables hand the style to draw: every figure whole on its
// lines, every heading whole, rows of one height, labels wrapped or elided
// with their whole text in the tooltip, and the window clear of the
// calculator's fields however long the labels and large the counts.

#include "caserecord.h"
#include "controlwindow.h"
#include "fittedtext.h"
#include "guitest.h"
#include "levelswindow.h"
#include "scenario.h"

#include <QAccessible>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// What a table asks its style to draw: each cell's and heading's text with
// its rectangle and font.
class RecordingStyle : public QProxyStyle {
public:
    struct Drawn {
        QString text;
        QRect rect;
        QFont font;
    };
    mutable QList<Drawn> cells, headings;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (const auto *cell = qstyleoption_cast<const QStyleOptionViewItem *>(option);
            cell && element == CE_ItemViewItem)
            cells.append({cell->text, cell->rect, cell->font});
        if (const auto *heading = qstyleoption_cast<const QStyleOptionHeader *>(option);
            heading && element == CE_HeaderLabel)
            headings.append({heading->text, heading->rect, painter->font()});
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

QList<scenario::LevelRow> ExampleLevels()
{
    return {{u"< 15"_s, u"474"_s, u"20"_s},
            {u"15–34"_s, u"175"_s, u"79"_s},
            {u"35–64"_s, u"82"_s, u"171"_s},
            {u"≥ 65"_s, u"30"_s, u"1600"_s},
            {u"Level 5"_s, u"5"_s, u"0"_s}};
}

// Twenty labels of 200 characters, one without a space, and counts of 10^12
// beside small ones: ratios and shares at both ends of what can be written.
QList<scenario::LevelRow> HugeLevels()
{
    QList<scenario::LevelRow> rows;
    const QString words = u"ferritin measured in serum after an overnight fast in the study laboratory "_s;
    for (int i = 0; i < 20; ++i) {
        const QString label = i == 3 ? QString(200, u'x') : (u"< %1 µg/l "_s.arg(15 + i) + words.repeated(3)).left(200);
        const bool even = i % 2 == 0;
        rows.append({label, even ? u"1000000000000"_s : QString::number(i + 1),
                     even ? QString::number(i + 7) : u"1000000000000"_s});
    }
    return rows;
}

// Where a line ends and the next begins inside a number ("0." | "564",
// "1," | "000", "10" | "¹²") or after a lone sign ("<" | "15"): empty where
// none does.
QString BreakInsideANumber(const QStringList &lines)
{
    static const QRegularExpression numberEnd(u"(\\d[.,]?|[<>≤≥×]|\\d\\s?×\\s?)$"_s);
    static const QRegularExpression numberStart(u"^[\\d⁰¹²³⁴⁵⁶⁷⁸⁹⁻]"_s);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i - 1].contains(numberEnd) && lines[i].contains(numberStart))
            return lines[i - 1] + u" | "_s + lines[i];
    }
    return {};
}

// The lines the style draws a cell's text in, as Qt's item views lay it out:
// its line breaks kept, wrapped at word boundaries to width; a line wider
// than width is elided.
QStringList StyleLines(const QString &text, const QFont &font, int width, bool *elided)
{
    QString laidOut = text;
    laidOut.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(laidOut, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    *elided = false;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << laidOut.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator).trimmed();
        *elided |= line.naturalTextWidth() > width + 0.5;
    }
    layout.endLayout();
    return lines;
}

QString Plain(QString text) { return text.remove(u'\u2060').replace(u'\u00a0', u' ').simplified(); }

} // namespace

class LevelsLayoutTest : public CalculatorTest {
    Q_OBJECT

private slots:
    void numbersStayWholeAtAnyWidth_data();
    void numbersStayWholeAtAnyWidth();
    void figuresAndHeadingsAreWhole_data();
    void figuresAndHeadingsAreWhole();
    void longLabelsAreElidedAndWholeInTheirTooltip();
    void staysClearOfTheCalculator();

private:
};

void LevelsLayoutTest::numbersStayWholeAtAnyWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines"); // at a width narrower than any of them
    QTest::newRow("ratio and interval") << u"0.564 (0.329–1.19)"_s << QStringList{u"0.564"_s, u"(0.329–"_s, u"1.19)"_s};
    QTest::newRow("thousands") << u"1,000,000,000,000"_s << QStringList{u"1,000,000,000,000"_s};
    QTest::newRow("decimal comma and points")
        << u"143.000.000.000 (0,912–1,50)"_s << QStringList{u"143.000.000.000"_s, u"(0,912–"_s, u"1,50)"_s};
    QTest::newRow("powers of ten") << u"1.00 × 10¹² (2.00 × 10⁻¹¹–3.00 × 10¹²)"_s
                                   << QStringList{u"1.00 × 10¹²"_s, u"(2.00 × 10⁻¹¹–"_s, u"3.00 × 10¹²)"_s};
    QTest::newRow("percent") << u"<0.000000001 % (51.5–72.3 %)"_s
                             << QStringList{u"<0.000000001 %"_s, u"(51.5–"_s, u"72.3 %)"_s};
    QTest::newRow("lone signs") << u"< 15 or ≥ 35"_s << QStringList{u"< 15"_s, u"or"_s, u"≥ 35"_s};
}

// However narrow the cell, a line breaks only between numbers, never in one.
void LevelsLayoutTest::numbersStayWholeAtAnyWidth()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QStringList got;
    for (const QString &line : FittedLines(QApplication::font(), text, 1))
        got << Plain(line);
    QCOMPARE(got, lines);
}

void LevelsLayoutTest::figuresAndHeadingsAreWhole_data()
{
    QTest::addColumn<bool>("huge");
    QTest::addColumn<int>("width");
    QTest::addColumn<qreal>("fontSize");
    // The content's least width, and the room beside the calculator on a
    // 1024- and a 1366-pixel screen.
    for (const bool huge : {false, true}) {
        for (const int width : {0, 505, 841}) {
            const QByteArray name = QByteArray(huge ? "huge, " : "example, ") +
                                    (width ? QByteArray::number(width) + " px" : QByteArray("least width"));
            QTest::newRow(name.constData()) << huge << width << 0.0;
        }
    }
    QTest::newRow("example, least width, 15 pt") << false << 0 << 15.0;
}

// No figure is broken inside a number or elided, no heading cut, and the
// rows of each table are of one height, with room for their lines.
void LevelsLayoutTest::figuresAndHeadingsAreWhole()
{
    QFETCH(bool, huge);
    QFETCH(int, width);
    QFETCH(qreal, fontSize);
    const ApplicationFontSize font(fontSize);
    TheCase()->setLevels(huge ? HugeLevels() : ExampleLevels());
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    auto *page = window->findChild<QScrollArea *>(u"contentPage"_s);
    const int least = page->widget()->minimumSizeHint().width() + page->verticalScrollBar()->sizeHint().width();
    window->resize(std::max(width, least), 700);
    QTRY_COMPARE(window->width(), std::max(width, least));
    QApplication::processEvents();

    for (const char *name : {"levelsInput", "levelsTable", "cutOffsTable"}) {
        auto *table = window->findChild<QTableWidget *>(QString::fromLatin1(name));
        QVERIFY(table->rowCount() > 0);
        table->setCurrentCell(0, table->columnCount() - 1); // a bold heading, where the table has one
        RecordingStyle style;
        style.setParent(nullptr);
        const QList<QWidget *> parts = {table, table->horizontalHeader(), table->verticalHeader()};
        for (QWidget *part : parts)
            part->setStyle(&style);
        const auto restore = qScopeGuard([&parts] {
            for (QWidget *part : parts)
                part->setStyle(nullptr);
        });
        table->resize(table->size()); // lays the sections out with this style's metrics, which are the same
        (void)table->grab();
        QVERIFY2(!style.cells.isEmpty() && !style.headings.isEmpty(), name);

        const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        const bool figures = QByteArray(name) != "levelsInput";
        for (const RecordingStyle::Drawn &cell : std::as_const(style.cells)) {
            // A typed label may be elided in its one line; a count may not.
            if (!figures && !cell.text.contains(QRegularExpression(u"^\\d+$"_s)))
                continue;
            bool elided = false;
            const QStringList lines = StyleLines(cell.text, cell.font, cell.rect.width() - 2 * margin, &elided);
            const QString where = QString::fromLatin1(name) + u": “"_s + Plain(cell.text) + u"”"_s;
            QVERIFY2(!elided, qPrintable(where + u" wider than its cell, "_s + QString::number(cell.rect.width())));
            QVERIFY2(lines.size() * QFontMetrics(cell.font).height() <= cell.rect.height(),
                     qPrintable(where + u" taller than its cell"_s));
            QVERIFY2(BreakInsideANumber(lines).isEmpty(), qPrintable(where + u": "_s + BreakInsideANumber(lines)));
            QVERIFY2(!cell.text.contains(u'…'), qPrintable(where));
        }
        for (const RecordingStyle::Drawn &heading : std::as_const(style.headings)) {
            const QFontMetrics metrics(heading.font);
            const QRect needed = metrics.boundingRect(heading.rect, Qt::AlignCenter | Qt::TextWordWrap, heading.text);
            const QString where = QString::fromLatin1(name) + u": heading “"_s + Plain(heading.text) + u"” needs "_s +
                                  u"%1x%2 in %3x%4"_s.arg(needed.width())
                                      .arg(needed.height())
                                      .arg(heading.rect.width())
                                      .arg(heading.rect.height());
            QVERIFY2(needed.width() <= heading.rect.width() && needed.height() <= heading.rect.height(),
                     qPrintable(where));
            QVERIFY2(BreakInsideANumber(heading.text.split(u'\n')).isEmpty(), qPrintable(where));
        }
        if (figures) {
            const QHeaderView *rows = table->verticalHeader();
            for (int row = 1; row < table->rowCount(); ++row)
                QCOMPARE(rows->sectionSize(row), rows->sectionSize(0));
        }
    }
}

// A label longer than three lines of its cell ends in an ellipsis; its whole
// text is the row's tooltip and its name for a screen reader, and the tooltip
// of the cell it was typed in.
void LevelsLayoutTest::longLabelsAreElidedAndWholeInTheirTooltip()
{
    const QList<scenario::LevelRow> levels = HugeLevels();
    TheCase()->setLevels(levels);
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    auto *table = window->findChild<QTableWidget *>(u"levelsTable"_s);
    QHeaderView *rows = table->verticalHeader();
    auto *page = window->findChild<QScrollArea *>(u"contentPage"_s);
    page->ensureWidgetVisible(table);
    const int row = 3; // the label without a space
    const QPoint inside(rows->width() / 2, rows->sectionViewportPosition(row) + rows->sectionSize(row) / 2);
    QHelpEvent help(QEvent::ToolTip, inside, rows->viewport()->mapToGlobal(inside));
    QApplication::sendEvent(rows->viewport(), &help);
    QTRY_COMPARE(QToolTip::text(), levels[row].label);
    QToolTip::hideText();
    QAccessibleInterface *tableNode = QAccessible::queryAccessibleInterface(table);
    QStringList rowNames;
    for (int i = 0; i < tableNode->childCount(); ++i) {
        if (QAccessibleInterface *child = tableNode->child(i); child && child->role() == QAccessible::RowHeader)
            rowNames << child->text(QAccessible::Name);
    }
    QVERIFY2(rowNames.contains(levels[row].label), qPrintable(rowNames.join(u" | "_s)));
    // No wider than the screen for it.
    QVERIFY2(rows->width() < table->screen()->availableGeometry().width() / 2,
             qPrintable(QString::number(rows->width())));
}

// However long its labels and large its counts, the window lies on the
// screen and over none of the calculator's fields and buttons; when the
// calculator leaves too little room, its content scrolls. Opened again, a
// kept place over the calculator is not taken.
void LevelsLayoutTest::staysClearOfTheCalculator()
{
    TheCase()->setLevels(HugeLevels());
    QRect entries;
    for (QWidget *field :
         std::initializer_list<QWidget *>{m_calculator->tpFld(), m_calculator->tnFld(), m_calculator->preFld(),
                                          m_calculator->pppFld(), m_calculator->CalculateBtn()})
        entries |= QRect(field->mapToGlobal(QPoint()), field->size());
    for (int opened = 0; opened < 2; ++opened) {
        LevelsWindow *window = OpenLevelsWindow(m_calculator);
        QVERIFY(window);
        const QRect available = window->screen()->availableGeometry();
        QVERIFY2(available.contains(window->frameGeometry()), qPrintable(u"opened %1"_s.arg(opened)));
        QVERIFY2(!window->frameGeometry().intersects(entries),
                 qPrintable(u"opened %1: the window at %2,%3 %4 wide, the calculator's fields to %5"_s.arg(opened)
                                .arg(window->x())
                                .arg(window->y())
                                .arg(window->width())
                                .arg(entries.right())));
        auto *page = window->findChild<QScrollArea *>(u"contentPage"_s);
        QCOMPARE(page->horizontalScrollBar()->maximum() > 0,
                 page->widget()->minimumSizeHint().width() > page->viewport()->width());
        // Put over the calculator, and closed.
        window->move(entries.topLeft());
        window->close();
        QTRY_VERIFY(!window->isVisible());
    }
}

QUORVANE_TEST_MAIN(LevelsLayoutTest)
#include "levelslayout_tests.moc"
