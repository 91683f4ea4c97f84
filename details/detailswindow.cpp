#include "detailswindow.h"
#include "ui_detailswindow.h"

#include "aboutwindow.h"
#include "calculationrecord.h"
#include "chartstyle.h"
#include "controlwindow.h"
#include "detailspages.h"
#include "entryfilter.h"
#include "figuretext.h"
#include "logscale.h"
#include "menubar.h"
#include "number.h"
#include "singleinstance.h"
#include "wording.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The slider's positions over the prevalences the curves show.
LogScale SliderScale(const QSlider *slider)
{
    return {0.001, 0.999, double(slider->minimum()), double(slider->maximum())};
}

QString Paragraph(const QString &text) { return u"<p>"_s + text.toHtmlEscaped() + u"</p>"_s; }

// The prevalence a person typed, as a fraction; NaN when it is no number.
double TypedFraction(const QString &text) { return calc::PercentVal(text.toStdString()) / 100; }

} // namespace

DetailsWindow::DetailsWindow(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::DetailsWindow>())
{
    InstallChartAccessibility();
    ui->setupUi(this);
    Menu()->InstallInto(menuBar());
    AddMenuHandlers();

    ui->prevalenceFld->installEventFilter(this);
    ui->prevalenceFld->setText(m_whatIfText);
    connect(ui->prevalenceSlider, &QSlider::valueChanged, this, [this](int position) {
        const double prevalence = SliderScale(ui->prevalenceSlider).invert(position);
        // The value a person reads in the field is the one used.
        ui->prevalenceFld->setText(FigureText::plain(calc::TypedPrevalence(prevalence)));
        SetWhatIf(ui->prevalenceFld->text());
    });
    connect(ui->prevalenceFld, &QLineEdit::textEdited, this, [this](const QString &text) {
        const double prevalence = TypedFraction(text);
        if (prevalence > 0 && prevalence < 1) {
            const QSignalBlocker blocker(ui->prevalenceSlider);
            ui->prevalenceSlider->setValue(int(std::lround(SliderScale(ui->prevalenceSlider).map(prevalence))));
        }
        SetWhatIf(text);
    });
    connect(LastCalculation(), &CalculationRecord::changed, this, &DetailsWindow::Refresh);
    Refresh();
}

DetailsWindow::~DetailsWindow() = default;

void DetailsWindow::AddMenuHandlers()
{
    AddMenuHandler(u"ControlMenuItem"_s, [this] { return ControlMenuItem_Action(); });
    AddMenuHandler(u"AboutMenuItem"_s, [this] { return AboutMenuItem_Action(); });
    AddMenuHandler(u"Print"_s, [this] { return Print_Action(); });
    AddMenuHandler(u"Export"_s, [this] { return Export_Action(); });
    AddMenuHandler(u"EditCopy"_s, [this] { return EditCopy_Action(); });
}

bool DetailsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->prevalenceFld && FilterEntryEvent(watched, event, [this](const QString &key) {
            return PercentKeyDown(ui->prevalenceFld, key, [] { QApplication::beep(); });
        }))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void DetailsWindow::Refresh()
{
    const std::optional<calc::Measures> &measures = LastCalculation()->measures();
    ui->pages->setCurrentWidget(measures ? static_cast<QWidget *>(ui->contentPage) : ui->emptyPage);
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
}

void DetailsWindow::FillTable()
{
    const calc::Measures &measures = *LastCalculation()->measures();
    QTableWidget *table = ui->measuresTable;
    table->setRowCount(int(measures.table.size()));
    int row = 0;
    for (const calc::Measure &measure : measures.table) {
        const QString definition = Wording::definition(measure.row);
        auto *name = new QTableWidgetItem(Wording::name(measure.row));
        name->setToolTip(definition);
        table->setVerticalHeaderItem(row, name);

        auto *value = new QTableWidgetItem(measure.value ? FigureText::value(measure) : Wording::notDefined());
        value->setToolTip(measure.value ? definition : Wording::whyUndefined(measure.why));
        table->setItem(row, 0, value);

        QString interval = FigureText::interval(measure);
        QString why = tr("95 % confidence interval");
        if (measures.method == calc::Method::Percentages) {
            interval = tr("none: no sample");
            why = tr("Percentages come without a sample size, so there is no confidence interval.");
        } else if (!measure.value) {
            interval = Wording::notDefined();
            why = Wording::whyUndefined(measure.why);
        }
        auto *range = new QTableWidgetItem(interval);
        range->setToolTip(why);
        table->setItem(row, 1, range);
        ++row;
    }
    table->resizeColumnToContents(0);
}

// Everything that shows the "what if" prevalence follows the text as typed;
// a text that is no prevalence between 0 % and 100 % shows none.
void DetailsWindow::SetWhatIf(const QString &text)
{
    m_whatIfText = text;
    const std::optional<calc::Measures> &measures = LastCalculation()->measures();
    if (!measures)
        return;
    const double prevalence = TypedFraction(text);
    const bool valid = prevalence > 0 && prevalence < 1;
    if (valid) {
        ui->prevalenceCurves->setWhatIf(prevalence, text);
        ui->faganNomogram->setPrevalence(prevalence);
    } else {
        ui->prevalenceCurves->clearWhatIf();
        ui->faganNomogram->setPrevalence(measures->prevalence);
    }
    ui->whatIfText->setText(valid ? Wording::whatIfSentence(*measures, prevalence, text)
                                  : Wording::chooseAPrevalence());
}

double DetailsWindow::whatIfPrevalence() const { return TypedFraction(m_whatIfText); }

QString DetailsWindow::report() const
{
    const std::optional<calc::Measures> &measures = LastCalculation()->measures();
    if (!measures)
        return {};
    QString text = ui->sentenceText->text() + u"\n\n"_s + tr("Measure") + u'\t' + tr("Value") + u'\t' +
                   tr("95 % interval") + u'\n';
    for (const calc::Measure &measure : measures->table) {
        text += Wording::name(measure.row) + u'\t' +
                (measure.value ? FigureText::value(measure) : Wording::notDefined()) + u'\t' +
                FigureText::interval(measure) + u'\n';
    }
    return text + u'\n' + ui->methodsText->text() + u'\n' + ui->whatIfText->text() + u'\n';
}

DetailsPages DetailsWindow::Pages() const
{
    DetailsPages pages;
    pages.addText(u"<h2>Quorvane: details</h2>"_s + Paragraph(ui->sentenceText->text()) +
                  Paragraph(ui->plainWordsText->text()));
    pages.addCharts(ui->frequencyTree, ui->iconArray);

    QString table = u"<table cellpadding=\"3\"><tr><th align=\"left\">Measure</th><th align=\"left\">Value</th>"
                    u"<th align=\"left\">95 % interval</th></tr>"_s;
    for (int row = 0; row < ui->measuresTable->rowCount(); ++row) {
        table += u"<tr><td>"_s + ui->measuresTable->verticalHeaderItem(row)->text().toHtmlEscaped() + u"</td>"_s;
        for (int column = 0; column < ui->measuresTable->columnCount(); ++column)
            table += u"<td>"_s + ui->measuresTable->item(row, column)->text().toHtmlEscaped() + u"</td>"_s;
        table += u"</tr>"_s;
    }
    pages.addText(table + u"</table>"_s);
    pages.addChart(ui->prevalenceCurves, 0.8);
    pages.addText(Paragraph(ui->whatIfText->text()));
    pages.addChart(ui->faganNomogram, 0.8);
    pages.addText(Paragraph(ui->methodsText->text()));
    return pages;
}

void DetailsWindow::print(QPrinter *printer) const
{
    QPainter painter(printer);
    Pages().paint(painter, printer);
}

bool DetailsWindow::saveExport(const QString &fileName)
{
    QSaveFile file(fileName);
    bool saved = file.open(QIODevice::WriteOnly);
    if (saved && fileName.endsWith(u".png"_s, Qt::CaseInsensitive)) {
        const DetailsPages pages = Pages();
        constexpr int kRatio = 2;
        QImage image(QSize(int(DetailsPages::kWidth), int(std::ceil(pages.height()))) * kRatio, QImage::Format_RGB32);
        image.setDevicePixelRatio(kRatio);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            pages.paint(painter);
        }
        saved = image.save(&file, "PNG");
    } else if (saved) {
        QPdfWriter writer(&file);
        writer.setTitle(u"Quorvane: details"_s);
        writer.setCreator(u"Quorvane"_s);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        QPainter painter;
        saved = painter.begin(&writer);
        if (saved) {
            Pages().paint(painter, &writer);
            saved = painter.end();
        }
    }
    saved = saved && file.commit();
    if (!saved) {
        QMessageBox::warning(
            this, u"Export"_s,
            u"Quorvane could not save “%1”.\n%2"_s.arg(QDir::toNativeSeparators(fileName), file.errorString()));
    }
    return saved;
}

void DetailsWindow::Event_EnableMenuItems()
{
    ControlMenuItem()->setEnabled(true);
    AboutMenuItem()->setEnabled(true);
    const bool figures = LastCalculation()->measures().has_value();
    PrintMenuItem()->setEnabled(figures);
    ExportMenuItem()->setEnabled(figures);
    if (figures)
        EditCopyMenuItem()->setEnabled(true);
}

bool DetailsWindow::ControlMenuItem_Action()
{
    BringToFront(ControlWnd());
    return false;
}

bool DetailsWindow::AboutMenuItem_Action() { return ShowAboutBox(); }

bool DetailsWindow::Print_Action()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        print(&printer);
    return false;
}

bool DetailsWindow::Export_Action()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    QString filter;
    QString fileName =
        QFileDialog::getSaveFileName(this, u"Export Details"_s, QDir(folder).filePath(u"Quorvane details.pdf"_s),
                                     u"PDF document (*.pdf);;PNG image (*.png)"_s, &filter);
    if (fileName.isEmpty())
        return false;
    const QString suffix = filter.startsWith(u"PNG"_s) ? u".png"_s : u".pdf"_s;
    if (!fileName.endsWith(u".pdf"_s, Qt::CaseInsensitive) && !fileName.endsWith(u".png"_s, Qt::CaseInsensitive))
        fileName += suffix;
    (void)saveExport(fileName);
    return false;
}

bool DetailsWindow::EditCopy_Action() const
{
    if (LastCalculation()->measures())
        QApplication::clipboard()->setText(report());
    return false;
}

DetailsWindow *DetailsWnd()
{
    static QPointer<DetailsWindow> window;
    return SingleInstance(window);
}
