#pragma once

// The results of a test read in levels (a band, a category, a score): the
// study's counts at each level, typed or pasted; for each level its
// likelihood ratio and the probability of the disorder after that result;
// for each cut-off sensitivity, specificity and their ratios; and the ROC
// curve with its area. A chosen cut-off goes to the calculator as its 2x2
// table, so that the calculator and Details explain it.
//
//   levelsInput edited or pasted (levelsinput.h), rows added, removed or
//       moved, the prevalence typed --> the case record (kept across runs
//       and in scenario files) --> Recompute: LevelsReport (reporting/)
//       --> the tables, the words and the curve; Copy, Print and Export
//       take its text
//   a cut-off chosen (its row, or its point on the curve) --> ringed, in words
//   Send to the Calculator, or Return / double-click on a cut-off
//       --> the case's entries, which the calculator shows
//
// It opens beside the calculator as Details does (windowplace.h), and its
// width follows its content within the room the calculator leaves.

#include "levels.h"
#include "levelsreport.h"
#include "menuclient.h"
#include "reportpages.h"
#include "scenario.h"

#include <QElapsedTimer>
#include <QMainWindow>

#include <memory>
#include <optional>

namespace Ui {
class LevelsWindow;
}

class LevelsWindow : public QMainWindow, public MenuClient {
    Q_OBJECT

public:
    explicit LevelsWindow(QWidget *parent = nullptr);
    ~LevelsWindow() override;

    void Event_EnableMenuItems() override;

    // The rows as typed, without the blank rows at the end.
    [[nodiscard]] QList<scenario::LevelRow> rows() const;

    // What Edit > Copy puts on the clipboard: the tables, tab-separated, with
    // their words and the area under the curve; empty without figures.
    [[nodiscard]] QString report() const;

    // The same laid out for paper or a picture, with the curve; empty
    // without figures.
    [[nodiscard]] ReportPages pages() const;

    // Saves the pages as a PDF or, for a name ending in .png, an image;
    // a message box says why a file could not be written.
    bool saveExport(const QString &fileName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void AddMenuHandlers();
    void ShowRows(const QList<scenario::LevelRow> &rows);
    void ShowPrevalence();
    void Edited();
    void EnableRowButtons();
    void Recompute();
    [[nodiscard]] QStringList LeftOutRows() const;
    void ShowLevel(int row);
    void ChooseCutOff(int cutOff);
    void SendCutOff();
    [[nodiscard]] int LeastWidth() const;
    [[nodiscard]] int NaturalWidth() const;
    void FitWidth();
    void Fitted(int width);
    // The words and tables of the levels as last computed, at the prevalence typed.
    [[nodiscard]] LevelsReport CurrentReport() const;
    [[nodiscard]] std::optional<std::size_t> ChosenCutOff() const;

    bool EditCopy_Action() const;
    bool Print_Action();
    bool Export_Action();
    bool EditPaste_Action();
    bool FileClose_Action();

    std::unique_ptr<Ui::LevelsWindow> ui;
    QList<scenario::LevelRow> m_shown; // the rows as last read from or put into the table
    calc::Levels m_levels;
    bool m_placed = false;
    int m_chosenWidth = 0;     // as the person made it; 0 until they do
    QList<int> m_fittedWidths; // the last few widths the window gave itself
    int m_fittedNatural = 0;   // the content's one-line width FitWidth last fitted
    bool m_fitting = false;
    bool m_framed = false;
    QElapsedTimer m_framing; // from the first show, while a window manager frames it
};

// The one window: created and shown on the first call, the same window after
// that, a new one once the user has closed it.
LevelsWindow *LevelsWnd();
