/*
 * Reads a second test from six entry fields and shows what it gives together with the first. A
 * person's edit passes the key filter, may empty the percentages, and is announced by edited().
 * Results are not worked out at that point: they change when setFirstTest is called with the first
 * test's measures and a group. The fields are the only store of the entry, which is read afresh
 * from their texts whenever it is needed.
 */
#include "secondtestsection.h"
#include "ui_secondtestsection.h"

#include "entryfilter.h"
#include "figuretext.h"
#include "keyfilter.h"
#include "wording.h"

#include <QApplication>
#include <QPushButton>

SecondTestSection::SecondTestSection(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::SecondTestSection>())
{
    ui->setupUi(this);
    ui->secondTestHeading->setText(Wording::heading(Wording::Section::SecondTest));
    ui->rulesTable->setAccessibleName(tr("Rules for two tests"));
    ui->secondTestTree->setAccessibleName(tr("Frequency tree of two tests"));
    ui->rulesTable->setVerticalHeaderLabels({Wording::bothPositiveRule(), Wording::eitherPositiveRule()});
    ui->rulesTable->setHorizontalHeaderLabels(
        {Wording::name(calc::Row::Sensitivity), Wording::name(calc::Row::Specificity)});
    ui->assumptionText->setText(Wording::twoTestsAssumption());

    // The calculator's key rules: digits in the counts; digits and a decimal
    // point in the percentages, a comma taken for it.
    const auto countKeys = [](const QString &key) { return CountKeyDown(key, [] { QApplication::beep(); }); };
    // Unlike the count handler, this one needs the field itself, so each percentage field gets its
    // own closure.
    const auto percentKeys = [](QLineEdit *field) {
        return [field](const QString &key) { return PercentKeyDown(field, key, [] { QApplication::beep(); }); };
    };
    // The keys serve twice: as the list of fields to connect below, and in eventFilter to find a
    // field's handler. They must all be line edits, as both places cast them without a check.
    m_keyDown = {{ui->secondTpFld, countKeys},
                 {ui->secondFpFld, countKeys},
                 {ui->secondFnFld, countKeys},
                 {ui->secondTnFld, countKeys},
                 {ui->secondSensitivityFld, percentKeys(ui->secondSensitivityFld)},
                 {ui->secondFalsePositiveFld, percentKeys(ui->secondFalsePositiveFld)}};
    for (auto field = m_keyDown.keyBegin(); field != m_keyDown.keyEnd(); ++field) {
        auto *lineEdit = static_cast<QLineEdit *>(*field);
        lineEdit->installEventFilter(this);
        // textEdited comes from a person's editing, not from setText() or clear(), so filling the
        // fields in code does not emit edited().
        connect(lineEdit, &QLineEdit::textEdited, this, [this] {
            EmptyPercentagesWhenCountsWin();
            emit edited();
        });
        // On leaving a percentage field the focus is already gone, so a value spared while it was
        // being typed can now be emptied. Comparing the texts keeps edited() quiet when nothing
        // changed.
        connect(lineEdit, &QLineEdit::editingFinished, this, [this] {
            const QStringList before = texts();
            EmptyPercentagesWhenCountsWin();
            if (texts() != before)
                emit edited();
        });
    }
    connect(ui->clearSecondTestBtn, &QPushButton::clicked, this, &SecondTestSection::Clear);
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
SecondTestSection::~SecondTestSection() = default;

bool SecondTestSection::eventFilter(QObject *watched, QEvent *event)
{
    if (const auto handler = m_keyDown.constFind(watched); handler != m_keyDown.cend()) {
        // LetCopyThrough is asked first; the field's key handler gets only events it returns false
        // for. True from either ends the event here, before the field sees it.
        if (LetCopyThrough(static_cast<QLineEdit *>(watched), event) || FilterEntryEvent(watched, event, *handler))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

QStringList SecondTestSection::texts() const
{
    return {ui->secondTpFld->text(), ui->secondFpFld->text(),          ui->secondFnFld->text(),
            ui->secondTnFld->text(), ui->secondSensitivityFld->text(), ui->secondFalsePositiveFld->text()};
}

void SecondTestSection::setTexts(const QStringList &texts)
{
    // The same order as in texts(); change both together, or saved entries land in the wrong
    // fields.
    const QList<QLineEdit *> fields = {ui->secondTpFld, ui->secondFpFld,          ui->secondFnFld,
                                       ui->secondTnFld, ui->secondSensitivityFld, ui->secondFalsePositiveFld};
    // value() gives an empty string past the end, so a list of three texts fills the first three
    // counts and empties the other fields.
    for (qsizetype i = 0; i < fields.size(); ++i)
        fields[i]->setText(texts.value(i));
    EmptyPercentagesWhenCountsWin();
}

calc::SecondTestReading SecondTestSection::reading() const { return Report::ReadSecondTest(texts()); }

std::optional<calc::SecondTest> SecondTestSection::test() const { return reading().test; }

// The calculator empties the percentages when the counts are complete; here
// that waits until the person has left the percentage field they type in.
void SecondTestSection::EmptyPercentagesWhenCountsWin()
{
    const calc::SecondTestReading read = reading();
    // Counts can be complete without giving a test: EmptyColumn comes with no test, yet still
    // counts as complete here.
    const bool countsComplete =
        read.test ? read.test->method == calc::Method::Counts : read.input == calc::SecondTestInput::EmptyColumn;
    if (!countsComplete)
        return;
    for (QLineEdit *field : {ui->secondSensitivityFld, ui->secondFalsePositiveFld}) {
        if (!field->hasFocus())
            field->clear();
    }
}

void SecondTestSection::Clear()
{
    for (QLineEdit *field : {ui->secondTpFld, ui->secondFpFld, ui->secondFnFld, ui->secondTnFld,
                             ui->secondSensitivityFld, ui->secondFalsePositiveFld})
        field->clear();
    // The fields are emptied before the focus moves. The editingFinished this may set off then
    // finds nothing left to change, and edited() is emitted just once, below.
    ui->secondTpFld->setFocus();
    emit edited();
}

const Chart *SecondTestSection::tree() const { return ui->secondTestTree; }

const Chart *SecondTestSection::nomogram() const { return ui->chainedNomogram; }

// Refreshes every result from one reading of the fields. It emits nothing, so it can be called in
// answer to edited() without starting a loop.
void SecondTestSection::setFirstTest(const calc::Measures &first, const Report::Group &group)
{
    const calc::SecondTestReading read = reading();
    const bool given = read.test.has_value();
    ui->secondTestResults->setVisible(given);
    ui->secondTestPictures->setVisible(given);
    // With no input the text is hidden; with input that gives no test it stays visible and tells
    // the problem.
    ui->secondTestText->setVisible(read.input != calc::SecondTestInput::None);
    if (!given) {
        ui->secondTestText->setText(Wording::secondTestProblem(read.input));
        // The pictures are emptied as well as hidden, since tree() and nomogram() hand them out
        // whether or not they are visible.
        ui->secondTestTree->clear();
        ui->chainedNomogram->clear();
        return;
    }
    const calc::TwoTests tests = calc::CombineTests(first, *read.test, group.prevalence);
    ui->secondTestText->setText(Wording::twoTestsSentence(tests, *read.test, group.phrase));
    // Without a probability after two positives there is no tree to tell it.
    const bool tree = tests.bothPositive.has_value();
    ui->secondTestFrequencies->setVisible(tree);
    ui->secondTestTree->setVisible(tree);
    ui->secondTestFrequencies->setText(tree ? Wording::twoTestsFrequencySentence(tests.frequencies) : QString());
    ui->secondTestPlainWords->setText(Wording::twoTestsPlainWords(tests));
    ui->secondTestPlainWords->setVisible(!ui->secondTestPlainWords->text().isEmpty());
    // Each cell with the definition of its measure, as the measures' table has them.
    const auto percent = [](double fraction, calc::Row row) {
        // A new item on each call does not leak: the table owns what setItem() gives it and
        // deletes the item it replaces.
        auto *cell = new QTableWidgetItem(FigureText::percentage(fraction));
        cell->setToolTip(Wording::definition(row));
        cell->setData(Qt::AccessibleDescriptionRole, Wording::definition(row));
        return cell;
    };
    using calc::Row;
    // Row 0 is the rule that both tests are positive, row 1 that either is; column 0 is
    // sensitivity, column 1 specificity. The constructor sets the headers in this order.
    ui->rulesTable->setItem(0, 0, percent(tests.bothPositiveRule.sensitivity, Row::Sensitivity));
    ui->rulesTable->setItem(0, 1, percent(tests.bothPositiveRule.specificity, Row::Specificity));
    ui->rulesTable->setItem(1, 0, percent(tests.eitherPositiveRule.sensitivity, Row::Sensitivity));
    ui->rulesTable->setItem(1, 1, percent(tests.eitherPositiveRule.specificity, Row::Specificity));
    if (tree)
        ui->secondTestTree->setFrequencies(tests.frequencies);
    else
        ui->secondTestTree->clear();
    // The nomogram is set even when there is no tree, so it gets tests whose bothPositive may be
    // empty.
    ui->chainedNomogram->setTests(first, *read.test, tests, group.percentText);
}
