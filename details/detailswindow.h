#pragma once

// The Details window: every measure of the test with its interval, the result
// in natural frequencies and in plain words, and pictures of it, for the last
// successful calculation (CalculationRecord). A "what if" prevalence, slid or
// typed, moves a marker on the curves and the nomogram and states the
// predictive values in such a group. Edit > Copy, File > Print... and
// File > Export... take all of it out as one Report.
//
//   LastCalculation()->changed() --> Refresh --> every text, the table and each Chart
//   slider / prevalence field --> SetWhatIf --> the curves, the nomogram, the sentence
//   second test's fields, the "what if" --> UpdateSecondTest --> its sentences, rules, tree and nomogram
//   resize --> ArrangeRows: each row's two blocks side by side, or one above the other
//
// It opens beside the calculator (placement.h); its place and size are kept
// for the next time, also across runs, and what the person adds to the case
// (the "what if" prevalence chosen, the second test, a title and a note) is
// the case record's (caserecord.h).

#include "menuclient.h"
#include "reportpages.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QBoxLayout;
class QPrinter;
class Report;

namespace Ui {
class DetailsWindow;
}

class DetailsWindow : public QMainWindow, public MenuClient {
    Q_OBJECT

public:
    explicit DetailsWindow(QWidget *parent = nullptr);
    ~DetailsWindow() override;

    void Event_EnableMenuItems() override;

    // What Edit > Copy puts on the clipboard; empty without figures.
    [[nodiscard]] QString report() const;

    // The report laid out for paper or a picture; empty without figures.
    [[nodiscard]] ReportPages pages() const;

    // Prints everything on as many pages as it needs.
    void print(QPrinter *printer) const;

    // Saves everything as a PDF (vector) or, for a name ending in .png, an
    // image at twice the screen resolution; nothing is left of a file that
    // could not be written, and a message box says why.
    bool saveExport(const QString &fileName);

    // The "what if" prevalence, a fraction; NaN when the field holds none.
    [[nodiscard]] double whatIfPrevalence() const;
    // The "what if" prevalence in per cent as typed, when the person chose
    // one (typed it or moved the slider); empty while the field shows only
    // the starting example or nothing.
    [[nodiscard]] QString chosenWhatIf() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void AddMenuHandlers();
    void ShowCase();
    void ShowDocumentName();
    void ChooseWhatIf(const QString &text);
    void Place();
    void Refresh();
    void FillTable();
    void ShowDefinition(int row);
    void SetWhatIf(const QString &text);
    void UpdateSecondTest();
    void ArrangeRows(int windowWidth);
    [[nodiscard]] QList<QBoxLayout *> Rows() const;
    [[nodiscard]] int OneColumnWidth();
    [[nodiscard]] std::optional<Report> MakeReport() const;

    bool Print_Action();
    bool Export_Action();
    bool EditCopy_Action() const;
    bool FileClose_Action();

    std::unique_ptr<Ui::DetailsWindow> ui;
    QString m_whatIfText; // the prevalence in per cent, as the field shows it
    bool m_placed = false;
    bool m_framed = false;
};

// The one Details window: created and shown on the first call, the same window
// after that, a new one once the user has closed it.
DetailsWindow *DetailsWnd();
