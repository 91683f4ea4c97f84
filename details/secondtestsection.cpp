#include "secondtestsection.h"
#include "ui_secondtestsection.h"

#include "entryfilter.h"
#include "figuretext.h"
#include "keyfilter.h"
#include "wording.h"

#include <QApplication>

SecondTestSection::SecondTestSection(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::SecondTestSection>())
{
    ui->setupUi(this);
    ui->secondTestHeading->setText(Wording::heading(Wording::Section::SecondTest));
    ui->rulesTable->setAccessibleName(Wording::heading(Wording::Section::SecondTest));
    ui->rulesTable->setVerticalHeaderLabels({Wording::bothPositiveRule(), Wording::eitherPositiveRule()});
    ui->rulesTable->setHorizontalHeaderLabels(
        {Wording::name(calc::Row::Sensitivity), Wording::name(calc::Row::Specificity)});
    ui->assumptionText->setText(Wording::twoTestsAssumption());

    // The calculator's key rules: digits in the counts; digits and a decimal
    // point in the percentages, a comma taken for it.
    const auto countKeys = [](const QString &key) { return CountKeyDown(key, [] { QApplication::beep(); }); };
    const auto percentKeys = [](QLineEdit *field) {
        return [field](const QString &key) { return PercentKeyDown(field, key, [] { QApplication::beep(); }); };
    };
    m_keyDown = {{ui->secondTpFld, countKeys},
                 {ui->secondFpFld, countKeys},
                 {ui->secondFnFld, countKeys},
                 {ui->secondTnFld, countKeys},
                 {ui->secondSensitivityFld, percentKeys(ui->secondSensitivityFld)},
                 {ui->secondFalsePositiveFld, percentKeys(ui->secondFalsePositiveFld)}};
    for (auto field = m_keyDown.keyBegin(); field != m_keyDown.keyEnd(); ++field) {
        (*field)->installEventFilter(this);
        connect(static_cast<QLineEdit *>(*field), &QLineEdit::textEdited, this, &SecondTestSection::edited);
    }
}

SecondTestSection::~SecondTestSection() = default;

bool SecondTestSection::eventFilter(QObject *watched, QEvent *event)
{
    if (const auto handler = m_keyDown.constFind(watched); handler != m_keyDown.cend()) {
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

calc::SecondTestReading SecondTestSection::reading() const { return Report::ReadSecondTest(texts()); }

bool SecondTestSection::given() const { return reading().test.has_value(); }

const Chart *SecondTestSection::tree() const { return ui->secondTestTree; }

const Chart *SecondTestSection::nomogram() const { return ui->chainedNomogram; }

void SecondTestSection::setFirstTest(const calc::Measures &first, const Report::Group &group)
{
    const calc::SecondTestReading read = reading();
    const bool given = read.test.has_value();
    ui->secondTestResults->setVisible(given);
    ui->secondTestPictures->setVisible(given);
    ui->secondTestText->setVisible(read.input != calc::SecondTestInput::None);
    if (!given) {
        ui->secondTestText->setText(Wording::secondTestProblem(read.input));
        ui->secondTestTree->clear();
        ui->chainedNomogram->clear();
        return;
    }
    const calc::TwoTests tests = calc::CombineTests(first, *read.test, group.prevalence);
    ui->secondTestText->setText(Wording::twoTestsSentence(tests, group.percentText));
    ui->secondTestFrequencies->setText(Wording::twoTestsFrequencySentence(tests.frequencies));
    ui->secondTestPlainWords->setText(Wording::twoTestsPlainWords(tests));
    const auto percent = [](double fraction) { return new QTableWidgetItem(FigureText::percentage(fraction)); };
    ui->rulesTable->setItem(0, 0, percent(tests.bothPositiveRule.sensitivity));
    ui->rulesTable->setItem(0, 1, percent(tests.bothPositiveRule.specificity));
    ui->rulesTable->setItem(1, 0, percent(tests.eitherPositiveRule.sensitivity));
    ui->rulesTable->setItem(1, 1, percent(tests.eitherPositiveRule.specificity));
    ui->rulesTable->updateGeometry(); // as large as its texts, which have just changed
    ui->secondTestTree->setFrequencies(tests.frequencies);
    ui->chainedNomogram->setTests(first, *read.test, tests, group.percentText);
}
