#pragma once

// The Details window: every measure of the test with its interval, the result
// in natural frequencies, and pictures of it, for the last successful
// calculation (CalculationRecord). A "what if" prevalence, slid or typed,
// moves a marker on the curves and the nomogram and states the predictive
// values in such a group. Edit > Copy, File > Print... and File > Export...
// take all of it out.
//
//   LastCalculation()->changed() --> Refresh --> every label, the table and each Chart
//   slider / prevalence field --> SetWhatIf --> the curves, the nomogram, the sentence

#include "menuclient.h"

#include <QMainWindow>

#include <memory>

class DetailsPages;
class QPrinter;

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

    // Prints everything on as many pages as it needs.
    void print(QPrinter *printer) const;

    // Saves everything as a PDF (vector) or, for a name ending in .png, an
    // image at twice the screen resolution; nothing is left of a file that
    // could not be written, and a message box says why.
    bool saveExport(const QString &fileName);

    // The "what if" prevalence, a fraction; NaN when the field holds none.
    [[nodiscard]] double whatIfPrevalence() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void AddMenuHandlers();
    void Refresh();
    void FillTable();
    void SetWhatIf(const QString &text);
    [[nodiscard]] DetailsPages Pages() const;

    bool ControlMenuItem_Action();
    bool AboutMenuItem_Action();
    bool Print_Action();
    bool Export_Action();
    bool EditCopy_Action() const;

    std::unique_ptr<Ui::DetailsWindow> ui;
    QString m_whatIfText = QStringLiteral("10"); // the prevalence in per cent, as typed
};

// The one Details window: created and shown on the first call, the same window
// after that, a new one once the user has closed it.
DetailsWindow *DetailsWnd();
