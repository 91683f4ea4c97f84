#include "detailswindow.h"
#include "ui_detailswindow.h"

#include "calculationrecord.h"
#include "caserecord.h"
#include "chartstyle.h"
#include "entryfilter.h"
#include "figuretext.h"
#include "keyfilter.h"
#include "menubar.h"
#include "number.h"
#include "pagesoutput.h"
#include "prevalencetext.h"
#include "report.h"
#include "reportpages.h"
#include "scenariodocument.h"
#include "secondtestsection.h"
#include "singleinstance.h"
#include "windowcommands.h"
#include "windowplace.h"
#include "wording.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QTextEdit>

#include <cmath>

using namespace Qt::StringLiterals;
using Section = Wording::Section;

namespace {

// Where the window's place is kept.
const QString kPlaceGroup = u"Details"_s;
// What the "what if" section shows until the person chooses a prevalence.
const QString kExampleWhatIf = u"10"_s;
// The least height worth opening the window at, beside the calculator.
constexpr int kLeastHeight = 300;

// The prevalence a person typed, in per cent or as a sample's people, as a
// fraction; NaN when it is neither.
double TypedFraction(const QString &text)
{
    const std::optional<calc::Prevalence> prevalence = PrevalenceText::read(text).prevalence;
    return prevalence ? prevalence->fraction : std::nan("");
}

bool IsPrevalence(double fraction) { return fraction > 0 && fraction < 1; }

bool IsRow(const QLayout *layout) { return layout && layout->objectName().endsWith(u"Row"_s); }

// The least width of a layout with the blocks of every row in it, however
// deep, one above the other.
int LeastStackedWidth(const QLayout *layout)
{
    int widest = 0;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        int width = item->minimumSize().width();
        if (IsRow(item->layout())) {
            width = 0;
            for (int j = 0; j < item->layout()->count(); ++j)
                width = std::max(width, item->layout()->itemAt(j)->minimumSize().width());
        } else if (const QWidget *block = item->widget();
                   block && block->layout() && std::ranges::any_of(block->findChildren<QBoxLayout *>(), IsRow)) {
            width = LeastStackedWidth(block->layout());
        }
        widest = std::max(widest, width);
    }
    const QMargins margins = layout->contentsMargins();
    return widest + margins.left() + margins.right();
}

} // namespace

DetailsWindow::DetailsWindow(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::DetailsWindow>())
{
    InstallChartAccessibility();
    InstallPrevalenceSliderAccessibility();
    ui->setupUi(this);
    Menu()->InstallInto(menuBar());
    AddMenuHandlers();
    for (const auto &[heading, section] : {std::pair{ui->naturalFrequenciesHeading, Section::NaturalFrequencies},
                                           {ui->plainWordsHeading, Section::PlainWords},
                                           {ui->measuresHeading, Section::Measures},
                                           {ui->anotherGroupHeading, Section::AnotherGroup},
                                           {ui->methodsHeading, Section::Methods}})
        heading->setText(Wording::heading(section));
    ui->measuresTable->setAccessibleName(Wording::heading(Section::Measures));

    // Escape closes the window, as the File menu's Close does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    ui->prevalenceFld->installEventFilter(this);
    connect(ui->prevalenceSlider, &QSlider::valueChanged, this, [this] {
        // The value a person reads in the field is the one used.
        ui->prevalenceFld->setText(FigureText::plain(calc::TypedPrevalence(ui->prevalenceSlider->prevalence())));
        ChooseWhatIf(ui->prevalenceFld->text());
    });
    connect(ui->prevalenceFld, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (const double prevalence = TypedFraction(text); IsPrevalence(prevalence))
            ui->prevalenceSlider->showPrevalence(prevalence);
        // An emptied field goes back to the first test's own group.
        ChooseWhatIf(text);
    });
    connect(ui->secondTest, &SecondTestSection::edited, this, [this] {
        TheCase()->setSecondTest(ui->secondTest->texts());
        UpdateSecondTest();
    });
    connect(ui->titleFld, &QLineEdit::textEdited, TheCase(), &CaseRecord::setTitle);
    connect(ui->noteFld, &QPlainTextEdit::textChanged, this, [this] { TheCase()->setNote(ui->noteFld->note()); });
    connect(TheCase(), &CaseRecord::changed, this, &DetailsWindow::ShowCase);
    connect(Document(), &ScenarioDocument::changed, this, &DetailsWindow::ShowDocumentName);
    connect(ui->measuresTable, &QTableWidget::currentCellChanged, this, [this](int row) { ShowDefinition(row); });
    connect(LastCalculation(), &CalculationRecord::changed, this, &DetailsWindow::Refresh);
    // Whatever takes the focus, by Tab, a mnemonic or a screen reader, is
    // scrolled into view, so that the next keys go where the person sees.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && ui->content->isAncestorOf(now))
            ui->contentPage->ensureWidgetVisible(now);
    });

    ui->prevalenceFld->setText(kExampleWhatIf);
    ui->prevalenceSlider->showPrevalence(TypedFraction(kExampleWhatIf));
    m_whatIfText = kExampleWhatIf;
    ShowCase();
    ShowDocumentName();
    Refresh();
}

DetailsWindow::~DetailsWindow() { KeepPlace(this, kPlaceGroup); }

// The case's what-if prevalence, second test, title and note, in the
// fields; fields that already hold them are left alone, the cursor of the
// one being typed in too.
void DetailsWindow::ShowCase()
{
    const CaseRecord *record = TheCase();
    const QString whatIf = record->whatIf().isEmpty() ? kExampleWhatIf : ShownPrevalence(record->whatIf());
    if (PrevalenceText::kept(ui->prevalenceFld->text()) != PrevalenceText::kept(whatIf) &&
        !(record->whatIf().isEmpty() && ui->prevalenceFld->text().trimmed().isEmpty())) {
        ui->prevalenceFld->setText(whatIf);
        if (const double prevalence = TypedFraction(whatIf); IsPrevalence(prevalence))
            ui->prevalenceSlider->showPrevalence(prevalence);
        SetWhatIf(whatIf);
    }
    QStringList secondTest = record->secondTest();
    for (QString &text : secondTest)
        text = WithDecimalSeparator(text);
    if (ui->secondTest->texts() != secondTest) {
        ui->secondTest->setTexts(secondTest);
        UpdateSecondTest();
    }
    if (ui->titleFld->text() != record->title()) {
        ui->titleFld->setText(record->title());
        ui->titleFld->home(false); // a long title from its start
    }
    if (ui->noteFld->note() != record->note())
        ui->noteFld->setPlainText(record->note());
}

// Once files are in use, the title names the case's file and marks
// unsaved changes.
void DetailsWindow::ShowDocumentName()
{
    const ScenarioDocument *document = Document();
    setWindowTitle(document->filesUsed() ? tr("Details — %1[*]").arg(document->displayName()) : tr("Details"));
    setWindowModified(document->filesUsed() && document->isModified());
}

void DetailsWindow::ChooseWhatIf(const QString &text)
{
    TheCase()->setWhatIf(PrevalenceText::kept(text));
    SetWhatIf(text);
}

void DetailsWindow::AddMenuHandlers()
{
    AddWindowCommands(*this);
    AddMenuHandler(u"Print"_s, [this] { return Print_Action(); });
    AddMenuHandler(u"Export"_s, [this] { return Export_Action(); });
    AddMenuHandler(u"EditCopy"_s, [this] { return EditCopy_Action(); });
    AddMenuHandler(u"FileClose"_s, [this] { return FileClose_Action(); });
}

// Where it was last, when that is known; else beside the calculator.
void DetailsWindow::Place()
{
    setGeometry(OpenWhereKept(this, kPlaceGroup, QSize(OneColumnWidth(), kLeastHeight)));
    ArrangeRows(width());
}

bool DetailsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->prevalenceFld &&
        (LetCopyThrough(ui->prevalenceFld, event) || FilterEntryEvent(watched, event, [this](const QString &key) {
             return PrevalenceKeyDown(ui->prevalenceFld, key, [] { QApplication::beep(); });
         })))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void DetailsWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    ArrangeRows(event->size().width());
}

// Placed when first shown: only then are its blocks shown, and their sizes
// known, and the window is not on the screen yet.
void DetailsWindow::showEvent(QShowEvent *event)
{
    if (!m_placed) {
        m_placed = true;
        Place();
    }
    QMainWindow::showEvent(event);
}

// A window manager frames a window before it makes it active.
void DetailsWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_framed) {
        m_framed = true;
        KeepFrameOnScreen(this);
    }
    QMainWindow::changeEvent(event);
}

// The rows of two blocks: the layouts named so, the second test's included.
QList<QBoxLayout *> DetailsWindow::Rows() const
{
    QList<QBoxLayout *> rows = ui->content->findChildren<QBoxLayout *>();
    rows.removeIf([](const QBoxLayout *layout) { return !IsRow(layout); });
    return rows;
}

// The least width of the window with its blocks in one column.
int DetailsWindow::OneColumnWidth()
{
    ui->contentLayout->activate();
    return LeastStackedWidth(ui->contentLayout) + ui->contentPage->verticalScrollBar()->sizeHint().width();
}

// A row's two blocks stand side by side where both fit at their least width,
// else one above the other. The content spans the window; its width is taken
// as if the vertical scroll bar were shown, so that its coming and going
// cannot flip the rows back and forth.
void DetailsWindow::ArrangeRows(int windowWidth)
{
    // No narrower than one column: nothing reaches past the view's edge.
    setMinimumWidth(OneColumnWidth());
    const QMargins margins = ui->contentLayout->contentsMargins();
    const int width =
        windowWidth - ui->contentPage->verticalScrollBar()->sizeHint().width() - margins.left() - margins.right();
    // A picture is shrunk below its legible width only where it stands alone.
    const auto least = [](QLayoutItem *item) {
        const auto *chart = qobject_cast<const Chart *>(item->widget());
        return chart ? chart->legibleWidth() : item->minimumSize().width();
    };
    bool changed = false;
    for (QBoxLayout *row : Rows()) {
        const int needed = least(row->itemAt(0)) + row->spacing() + least(row->itemAt(1));
        const auto direction = needed <= width ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (row->direction() == direction)
            continue;
        row->setDirection(direction);
        changed = true;
        // A row's new direction reaches no layout above it by itself.
        if (QWidget *owner = row->parentWidget(); owner != ui->content)
            owner->updateGeometry();
    }
    if (changed)
        ui->contentLayout->invalidate();
}

void DetailsWindow::Refresh()
{
    const std::optional<calc::Measures> &measures = LastCalculation()->measures();
    ui->pages->setCurrentWidget(measures ? static_cast<QWidget *>(ui->contentPage) : ui->emptyPage);
    // The keyboard starts at the first sentence, where it shows.
    if (!ui->pages->currentWidget()->isAncestorOf(focusWidget()))
        (measures ? static_cast<QWidget *>(ui->sentenceText) : ui->emptyText)->setFocus();
    if (!measures)
        return;

    ui->sentenceText->setText(Wording::frequencySentence(measures->frequencies));
    ui->plainWordsText->setText(Wording::plainWords(*measures));
    ui->frequencyTree->setFrequencies(measures->frequencies);
    ui->iconArray->setFrequencies(measures->frequencies);
    ui->prevalenceCurves->setMeasures(*measures);
    ui->faganNomogram->setMeasures(*measures);
    ui->methodsText->setText(Wording::methods(*measures));
    FillTable();
    SetWhatIf(m_whatIfText);
    ArrangeRows(width());
}

void DetailsWindow::FillTable()
{
    const calc::Measures &measures = *LastCalculation()->measures();
    QTableWidget *table = ui->measuresTable;
    table->setRowCount(int(measures.table.size()));
    int row = 0;
    for (const calc::Measure &measure : measures.table) {
        // The definition, or why there is no value, for the mouse, the
        // keyboard (definitionText) and screen readers alike.
        const QString definition = Wording::definition(measure.row);
        const QString why = measure.value ? definition : Wording::whyUndefined(measure.why);
        auto *name = new QTableWidgetItem(Wording::name(measure.row));
        name->setToolTip(definition);
        table->setVerticalHeaderItem(row, name);

        // Percentages carry their unit; ratios have none.
        const auto withUnit = [&measure](const QString &figures) {
            return measure.isRatio() ? figures : FigureText::withPercentSign(figures);
        };
        auto *value =
            new QTableWidgetItem(measure.value ? withUnit(FigureText::value(measure)) : Wording::notDefined());
        value->setToolTip(why);
        value->setData(Qt::AccessibleDescriptionRole, why);
        table->setItem(row, 0, value);

        QString interval = withUnit(FigureText::interval(measure));
        QString intervalWhy = tr("95\u00a0% confidence interval");
        if (measures.method == calc::Method::Percentages) {
            interval = tr("none: no sample");
            intervalWhy = tr("Percentages come without a sample size, so there is no confidence interval.");
        } else if (!measure.value) {
            interval = Wording::notDefined();
            intervalWhy = why;
        }
        auto *range = new QTableWidgetItem(interval);
        range->setToolTip(intervalWhy);
        range->setData(Qt::AccessibleDescriptionRole, intervalWhy);
        table->setItem(row, 1, range);
        ++row;
    }
    ShowDefinition(table->currentRow());
}

void DetailsWindow::ShowDefinition(int row)
{
    const std::optional<calc::Measures> &measures = LastCalculation()->measures();
    if (!measures || row < 0 || row >= int(measures->table.size())) {
        ui->definitionText->setText(tr("Select a measure to read its definition."));
        return;
    }
    const calc::Measure &measure = measures->table[std::size_t(row)];
    //: %1 is a measure's name, %2 its definition or why it has no value.
    ui->definitionText->setText(tr("%1: %2").arg(Wording::name(measure.row), measure.value
                                                                                 ? Wording::definition(measure.row)
                                                                                 : Wording::whyUndefined(measure.why)));
}

// Everything that shows the "what if" prevalence follows the text as typed;
// a text that is no prevalence between 0 % and 100 % shows none. The focused
// control's description carries the result, which is what a screen reader
// says when it changes.
void DetailsWindow::SetWhatIf(const QString &text)
{
    m_whatIfText = text;
    const std::optional<calc::Measures> &measures = LastCalculation()->measures();
    if (!measures)
        return;
    const PrevalenceReading reading = PrevalenceText::read(text);
    const QString problem = PrevalenceText::problem(reading);
    QString sentence = problem.isEmpty() ? Wording::chooseAPrevalence() : problem;
    QString summary = sentence;
    ui->percentLabel->setVisible(reading.form != PrevalenceReading::Form::Sample);
    if (reading.prevalence && IsPrevalence(reading.prevalence->fraction)) {
        const double prevalence = reading.prevalence->fraction;
        const QString echo =
            reading.prevalence->sample ? FigureText::fraction(prevalence) : Wording::typedPercent(text);
        ui->prevalenceCurves->setWhatIf(*reading.prevalence, echo);
        ui->faganNomogram->setPrevalence(prevalence, echo);
        sentence = Wording::whatIfSentence(*measures, *reading.prevalence, echo);
        summary = Wording::whatIfSummary(*measures, prevalence);
    } else {
        ui->prevalenceCurves->clearWhatIf();
        ui->faganNomogram->setPrevalence(measures->prevalence);
        // A sample of which none or all have the disorder has its Bayesian
        // intervals still.
        if (reading.prevalence)
            sentence = summary = Wording::whatIfSentence(*measures, *reading.prevalence, {});
    }
    ui->whatIfText->setText(sentence);
    ui->prevalenceFld->setAccessibleDescription(summary);
    ui->prevalenceSlider->setAccessibleDescription(summary);
    UpdateSecondTest();
}

// At the "what if" prevalence, or the first test's own when none is chosen.
void DetailsWindow::UpdateSecondTest()
{
    const std::optional<calc::Measures> &measures = LastCalculation()->measures();
    if (!measures)
        return;
    ui->secondTest->setFirstTest(*measures, Report::SecondTestGroup(*measures, chosenWhatIf()));
    ui->methodsText->setText(Report::Methods(*measures, ui->secondTest->test(), chosenWhatIf()));
    ArrangeRows(width()); // the section's pictures, shown or hidden, change what fits side by side
}

double DetailsWindow::whatIfPrevalence() const { return TypedFraction(m_whatIfText); }

QString DetailsWindow::chosenWhatIf() const { return TheCase()->whatIf().isEmpty() ? QString() : m_whatIfText; }

std::optional<Report> DetailsWindow::MakeReport() const
{
    const std::optional<calc::Measures> &measures = LastCalculation()->measures();
    if (!measures)
        return std::nullopt;
    return Report(*measures, LastCalculation()->entryTexts(), chosenWhatIf(), ui->secondTest->texts(),
                  QDateTime::currentDateTime(), TheCase()->title(), TheCase()->note());
}

QString DetailsWindow::report() const
{
    const std::optional<Report> report = MakeReport();
    return report ? report->text() : QString();
}

ReportPages DetailsWindow::pages() const
{
    const std::optional<Report> report = MakeReport();
    ReportPages pages;
    if (!report)
        return pages;
    pages.addText(report->headerHtml() + report->sentencesHtml());
    pages.addCharts(ui->frequencyTree, ui->iconArray);
    pages.addText(report->measuresHtml() + report->whatIfHtml());
    pages.addCharts(ui->prevalenceCurves, ui->faganNomogram);
    if (const QString second = report->secondTestHtml(); !second.isEmpty()) {
        pages.addText(second);
        pages.addCharts(ui->secondTest->tree(), ui->secondTest->nomogram());
    }
    pages.addText(report->methodsHtml());
    return pages;
}

void DetailsWindow::print(QPrinter *printer) const
{
    if (!LastCalculation()->measures())
        return;
    QPainter painter(printer);
    pages().paint(painter, printer);
}

bool DetailsWindow::saveExport(const QString &fileName)
{
    return LastCalculation()->measures() && PagesOutput::save(this, fileName, pages(), Report::title());
}

void DetailsWindow::Event_EnableMenuItems()
{
    ControlMenuItem()->setEnabled(true);
    DescriptionMenuItem()->setEnabled(true);
    AboutMenuItem()->setEnabled(true);
    LevelsMenuItem()->setEnabled(true);
    CompareMenuItem()->setEnabled(true);
    PracticeMenuItem()->setEnabled(true);
    FileCloseMenuItem()->setEnabled(true);
    const bool figures = LastCalculation()->measures().has_value();
    PrintMenuItem()->setEnabled(figures);
    ExportMenuItem()->setEnabled(figures);
    if (figures)
        EditCopyMenuItem()->setEnabled(true);
}

bool DetailsWindow::Print_Action()
{
    PagesOutput::print(this, pages());
    return false;
}

bool DetailsWindow::Export_Action()
{
    if (const QString fileName = PagesOutput::askExportName(this, tr("Export Details"), tr("Quorvane details"));
        !fileName.isEmpty())
        (void)saveExport(fileName);
    return false;
}

bool DetailsWindow::EditCopy_Action() const
{
    if (LastCalculation()->measures())
        QApplication::clipboard()->setText(report());
    return false;
}

bool DetailsWindow::FileClose_Action()
{
    close();
    return false;
}

DetailsWindow *DetailsWnd()
{
    static QPointer<DetailsWindow> window;
    return SingleInstance(window);
}
