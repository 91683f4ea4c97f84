// Every text the program shows is in the translation sources: with a
// pseudo-translation that wraps each source text of translations/*.ts in
// ⟦ ⟧, nothing a person reads or a screen reader gets is left outside the
// brackets, in any window, menu, message, table, picture or report.

#include "aboutwindow.h"
#include "calculationrecord.h"
#include "chartstyle.h"
#include "controlwindow.h"
#include "descriptionwindow.h"
#include "detailswindow.h"
#include "guitest.h"
#include "menubar.h"

#include <QAbstractButton>
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// The German file serves only as the list of source texts; its own translations are thrown away.
// The path is taken from the test's source folder, so the working directory does not matter.
constexpr char kSources[] = QT_TESTCASE_SOURCEDIR "/../translations/quorvane_de.ts";
constexpr char kLrelease[] = "/usr/lib/qt6/bin/lrelease";

// The .ts file with every translation replaced by its source in brackets.
bool WritePseudoTranslation(const QString &from, const QString &to)
{
    QFile in(from);
    QDomDocument document;
    // A missing file or malformed XML ends here, and initTestCase() then fails before any window
    // is read.
    if (!in.open(QIODevice::ReadOnly) || !document.setContent(&in))
        return false;
    const QDomNodeList messages = document.elementsByTagName(u"message"_s);
    for (int i = 0; i < messages.size(); ++i) {
        QDomElement message = messages.at(i).toElement();
        const QString source = message.firstChildElement(u"source"_s).text();
        QDomElement translation = message.firstChildElement(u"translation"_s);
        // The type attribute marks an entry as unfinished, vanished or obsolete. Without it
        // lrelease takes the entry as a finished translation.
        translation.removeAttribute(u"type"_s);
        const QString wrapped = u"⟦"_s + source + u"⟧"_s;
        if (message.attribute(u"numerus"_s) == u"yes") {
            // Each plural form gets the same bracketed source, so whichever form a count selects
            // is recognised as translated.
            for (QDomElement form = translation.firstChildElement(u"numerusform"_s); !form.isNull();
                 form = form.nextSiblingElement(u"numerusform"_s)) {
                // The old text has to go first: appending alone would give the German words
                // followed by the brackets, and those words would count as untranslated.
                while (form.hasChildNodes())
                    form.removeChild(form.firstChild());
                form.appendChild(document.createTextNode(wrapped));
            }
        } else {
            while (translation.hasChildNodes())
                translation.removeChild(translation.firstChild());
            translation.appendChild(document.createTextNode(wrapped));
        }
    }
    QFile out(to);
    // The file is closed when out goes out of scope on return, so lrelease finds it complete.
    return out.open(QIODevice::WriteOnly) && out.write(document.toByteArray()) > 0;
}

// What is left of a text outside the brackets; nested brackets come from
// sentences put together of translated parts.
QString OutsideBrackets(QString text)
{
    // The pattern matches only a pair with no bracket inside, so pairs are removed from the inside
    // out. "⟦Risk of ⟦10⟧ in⟧ all" first loses "⟦10⟧", then the rest of the outer pair, and " all"
    // is left. Each pass shortens the text, so the loop ends; a bracket without its partner stays
    // in the result.
    static const QRegularExpression innermost(u"⟦[^⟦⟧]*⟧"_s);
    while (text.contains(innermost))
        text.remove(innermost);
    return text;
}

// Every text of a widget and its children that a person or a screen reader gets.
QStringList TextsOf(QWidget *root)
{
    QStringList texts = {root->windowTitle()};
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    // findChildren() leaves out the widget it is called on, whose tooltip and accessible texts
    // count too.
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        // Visibility is judged relative to root, so a window that was never shown can still be
        // read, while children hidden within it are skipped. Root itself is exempt because it may
        // be hidden.
        if (!widget->isVisibleTo(root) && widget != root)
            continue;
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
        // text() gives rich text with its tags, so markup put around a translated text would also
        // count as letters outside the brackets.
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        if (auto *field = qobject_cast<QLineEdit *>(widget))
            texts << field->placeholderText();
        if (auto *area = qobject_cast<QTextEdit *>(widget))
            texts << area->toPlainText();
        if (auto *chart = qobject_cast<Chart *>(widget))
            texts << chart->description();
        // Table items are not widgets, so the search for children does not reach them. Headers and
        // cells that were never set are null and are passed over.
        if (auto *table = qobject_cast<QTableWidget *>(widget)) {
            for (int row = 0; row < table->rowCount(); ++row) {
                if (QTableWidgetItem *header = table->verticalHeaderItem(row))
                    texts << header->text() << header->toolTip();
                for (int column = 0; column < table->columnCount(); ++column) {
                    if (QTableWidgetItem *cell = table->item(row, column))
                        texts << cell->text() << cell->toolTip()
                              << cell->data(Qt::AccessibleDescriptionRole).toString();
                }
            }
            for (int column = 0; column < table->columnCount(); ++column) {
                if (QTableWidgetItem *header = table->horizontalHeaderItem(column))
                    texts << header->text();
            }
        }
    }
    return texts;
}

} // namespace

// The bracketed translation is built and installed once, before any menu exists; the test then
// drives the real windows and passes whatever they show to verifyTranslated(). A text that
// bypasses translation appears without brackets and is reported with the place it was found.
class PseudoTranslationTest : public CalculatorTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyTextIsTranslated();

private:
    void verifyTranslated(const QStringList &texts, const char *where);

    // The folder holds the generated .ts and .qm files and is deleted with the test object, after
    // the translator declared below it.
    QTemporaryDir m_folder;
    QTranslator m_translator;
};

void PseudoTranslationTest::initTestCase()
{
    const QString ts = m_folder.filePath(u"pseudo.ts"_s);
    const QString qm = m_folder.filePath(u"pseudo.qm"_s);
    QVERIFY(WritePseudoTranslation(QString::fromUtf8(kSources), ts));
    // execute() waits for lrelease to end and gives a negative number if it cannot start or
    // crashes, so 0 also proves that the tool is installed.
    QCOMPARE(QProcess::execute(QString::fromUtf8(kLrelease), {u"-silent"_s, ts, u"-qm"_s, qm}), 0);
    QVERIFY(m_translator.load(qm));
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
    // The menus are worded when the first window needs them: after this.
    QVERIFY(!Menu()->findChild<QMenu *>());
}

void PseudoTranslationTest::cleanup()
{
    // The calculation is shared by the windows and outlives a test, so it is emptied before the
    // base class does its own cleaning up.
    LastCalculation()->clear();
    CalculatorTest::cleanup();
}

void PseudoTranslationTest::verifyTranslated(const QStringList &texts, const char *where)
{
    // Only letters count as untranslated: "52.6 %", a dash or an empty string passes, while a bare
    // "Total" fails.
    static const QRegularExpression letter(u"\\p{L}"_s);
    for (const QString &text : texts) {
        const QString outside = OutsideBrackets(text);
        // A failure returns from this function only. The remaining texts of this list are skipped,
        // but the caller goes on to the next window.
        QVERIFY2(!outside.contains(letter),
                 qPrintable(u"%1: \"%2\" is not all translatable; left outside: \"%3\""_s.arg(
                     QString::fromLatin1(where), text, outside)));
    }
}

void PseudoTranslationTest::everyTextIsTranslated()
{
    // The calculator, its message and its menus.
    const MessageBoxAnswerer answerer;
    // Nothing has been typed yet, so this click brings up the calculator's message. The answerer
    // is created beforehand to be ready when the box opens.
    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);
    QTRY_VERIFY(!answerer.text().isEmpty());
    verifyTranslated({answerer.text()}, "the calculator's message");
    verifyTranslated(TextsOf(m_calculator), "the calculator");
    QStringList menus;
    // The search is recursive, so submenus are included. Separators have an empty text, which
    // passes.
    for (QMenu *menu : Menu()->findChildren<QMenu *>()) {
        menus << menu->title();
        for (const QAction *item : menu->actions())
            menus << item->text();
    }
    // An empty list would pass verifyTranslated() without checking anything.
    QVERIFY(menus.size() > 10);
    verifyTranslated(menus, "the menus");

    QVERIFY(Activate(m_calculator)); // offscreen, a closed message box leaves no window active
    QVERIFY(ChooseMenuItem(u"DescriptionMenuItem"_s));
    verifyTranslated(TextsOf(DescriptionWnd()), "the Description window");
    // The About box is read without being opened, which TextsOf() allows.
    verifyTranslated(TextsOf(AboutWnd()), "the About box");

    // Details with every part shown: a table of counts, a "what if"
    // prevalence and a second test; then percentages.
    QVERIFY(Activate(m_calculator));
    // 15 of 30 with the disorder test positive (50 %), as do 299 of 9970 without it (3.0 %), and
    // 30 of 10000 have it (0.3 %). The percentages typed further down describe the same study.
    for (const auto &[field, text] : {std::pair{m_calculator->tpFld(), u"15"_s},
                                      {m_calculator->fpFld(), u"299"_s},
                                      {m_calculator->fnFld(), u"15"_s},
                                      {m_calculator->tnFld(), u"9671"_s}})
        QTest::keyClicks(field, text);
    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);
    QVERIFY(ChooseMenuItem(u"DetailsMenuItem"_s));
    DetailsWindow *details = DetailsWnd();
    // The second test's fields are found by object name, so renaming one in the window breaks this
    // loop. The counts give 90 of 100 true positives and 50 of 1000 false ones.
    for (const auto &[name, text] : {std::pair{"secondTpFld", u"90"_s},
                                     {"secondFpFld", u"50"_s},
                                     {"secondFnFld", u"10"_s},
                                     {"secondTnFld", u"950"_s}})
        QTest::keyClicks(details->findChild<QLineEdit *>(QString::fromLatin1(name)), text);
    verifyTranslated(TextsOf(details), "the Details window");
    // Each line is checked by itself, so a failure names the line, and a bracket pair has to open
    // and close on the same line.
    verifyTranslated(details->report().split(u'\n'), "the report");

    QVERIFY(Activate(m_calculator));
    // The counts must go first: when both sets are complete the counts win, and the wording for
    // percentages would not be reached.
    QTest::mouseClick(m_calculator->ClearBtn(), Qt::LeftButton);
    for (const auto &[field, text] : {std::pair{m_calculator->preFld(), u"0.3"_s},
                                      {m_calculator->dtFld(), u"50"_s},
                                      {m_calculator->tFld(), u"3"_s}})
        QTest::keyClicks(field, text);
    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);
    // This is the same window as before, still open and not chosen from the menu again; its texts
    // are read anew after the second calculation.
    verifyTranslated(TextsOf(details), "the Details window of percentages");
    verifyTranslated(details->report().split(u'\n'), "the report of percentages");
}

QUORVANE_TEST_MAIN(PseudoTranslationTest)
#include "pseudotranslation_tests.moc"
