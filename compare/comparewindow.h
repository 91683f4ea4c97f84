#pragma once

// Two tests given to the same people, compared: the paired table typed or
// pasted, each test alone, sensitivity and specificity compared with
// McNemar's test, the relative predictive values, the two tests together
// with the joint counts beside those conditional independence predicts.
//
//   the eight counts and the two names edited, or pasted --> the case record
//       (kept across runs) --> Recompute: ComparisonReport (reporting/)
//       --> the tables and their words; Copy, Print and Export take its text
//   rows in levels --> calc::RocPointsOf --> PairedRocCurve, also printed
//   a scenario opened, a new case --> the case's changed() --> the fields
//   Send Test B to Details' Second Test --> the case's second test, which
//       Details shows whenever it is open
//
// It opens beside the calculator as the levels window does (windowplace.h);
// its content scrolls when the room there is short.

#include "comparisonreport.h"
#include "menuclient.h"
#include "reportpages.h"

#include <QMainWindow>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class CompareWindow;
}
class QLineEdit;

class CompareWindow : public QMainWindow, public MenuClient {
    Q_OBJECT

public:
    explicit CompareWindow(QWidget *parent = nullptr);
    ~CompareWindow() override;

    void Event_EnableMenuItems() override;

    // The eight counts as typed: with the disorder A+B+, A+B-, A-B+, A-B-,
    // then without it; and the two names as typed.
    [[nodiscard]] QStringList counts() const;
    [[nodiscard]] QStringList names() const;

    // What Edit > Copy puts on the clipboard: the tables as rows of plain
    // numbers, with their words; empty without figures.
    [[nodiscard]] QString report() const;
    // The same laid out for paper or a picture; empty without figures.
    [[nodiscard]] ReportPages pages() const;
    // Saves the pages as a PDF or, for a name ending in .png, an image; a
    // message box says why a file could not be written.
    bool saveExport(const QString &fileName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void AddMenuHandlers();
    void ShowCase();
    void Edited(QLineEdit *field);
    [[nodiscard]] bool PasteCounts(QLineEdit *field);
    [[nodiscard]] bool PasteRows();
    [[nodiscard]] std::optional<QStringList> AskLevelOrder(const std::vector<std::string> &words);
    [[nodiscard]] QString LevelName(double level) const;
    void Recompute();
    void Refit();
    void SendToDetails();
    [[nodiscard]] ComparisonReport CurrentReport() const;
    [[nodiscard]] std::vector<calc::LevelPair> OrderedLevels() const;
    [[nodiscard]] std::optional<calc::PairedAreas> Areas() const;
    void ShowCurves(const ComparisonReport &report);
    void SendCutOffs();
    void ShowTable(const calc::PairedTable &table);
    [[nodiscard]] int LeastWidth() const;

    bool EditCopy_Action() const;
    bool Print_Action();
    bool Export_Action();
    bool FileClose_Action();

    std::unique_ptr<Ui::CompareWindow> ui;
    QList<QLineEdit *> m_countFields; // in the order of counts()
    calc::PairedComparison m_comparison;
    std::vector<calc::LevelPair> m_levelPeople; // rows pasted with results in levels, for this session
    // Results given as words: their order as last confirmed, for this
    // session (scenario files keep no words), and the names of the levels shown.
    QStringList m_levelWords, m_levelNames;
    bool m_placed = false;
};

// The one window: created and shown on the first call, the same window after
// that, a new one once the user has closed it.
CompareWindow *CompareWnd();
