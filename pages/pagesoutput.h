#pragma once

// Printing and exporting a window's report laid out as ReportPages: the
// print dialog, the export dialog (PDF or PNG) and the export itself.
//   File > Print... --> PrintPages
//   File > Export... --> AskExportName --> SaveExport

#include <QCoreApplication>
#include <QString>

class ReportPages;
class QWidget;

class PagesOutput {
    Q_DECLARE_TR_FUNCTIONS(PagesOutput)

public:
    // Asks for a printer, then prints pages on as many sheets as they need.
    static void print(QWidget *parent, const ReportPages &pages);

    // Asks for a PDF or PNG file to export to, suggesting baseName in the
    // documents folder; empty when the person cancelled. The extension of the
    // chosen type is added before the dialog checks whether the file exists,
    // so that replacing a file is always asked first.
    [[nodiscard]] static QString askExportName(QWidget *parent, const QString &dialogTitle, const QString &baseName);

    // Saves pages as a PDF (vector) titled documentTitle or, for a name
    // ending in .png, an image at twice the screen resolution; nothing is
    // left of a file that could not be written, and a message box says why.
    static bool save(QWidget *parent, const QString &fileName, const ReportPages &pages, const QString &documentTitle);

private:
    [[nodiscard]] static QString WhyNotSaved(const QString &fileName, int error);
};
