/*
 * Sends a report's pages to a printer, a PDF or a PNG. The printer and the PDF are painted through
 * the same ReportPages call, while a PNG is saved from its image. For an export, askExportName
 * settles a name ending in .pdf or .png, and save picks the format from that ending, so the two
 * must agree on the suffixes. A failed save is explained to the user before false is returned.
 */
#include "pagesoutput.h"

#include "fileerror.h"
#include "reportpages.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>

using namespace Qt::StringLiterals;

void PagesOutput::print(QWidget *parent, const ReportPages &pages)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Declared after the printer and so destroyed first: that ends the print job while its device
    // still exists.
    QPainter painter(&printer);
    pages.paint(painter, &printer);
}

// An empty result means that the user cancelled or declined to replace a file.
QString PagesOutput::askExportName(QWidget *parent, const QString &dialogTitle, const QString &baseName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    const QString pdf = tr("PDF document (*.pdf)");
    const QString png = tr("PNG image (*.png)");
    QFileDialog dialog(parent, dialogTitle, folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({pdf, png});
    dialog.setDefaultSuffix(u"pdf"_s);
    dialog.selectFile(baseName + u".pdf"_s);
    // Picking a filter swaps the ending of the name already there: "trial.v2.pdf" becomes
    // "trial.v2.png", as completeBaseName drops only the last suffix.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, png](const QString &filter) {
        const QString suffix = filter == png ? u"png"_s : u"pdf"_s;
        dialog.setDefaultSuffix(suffix);
        const QFileInfo typed(dialog.selectedFiles().value(0));
        if (!typed.completeBaseName().isEmpty())
            dialog.selectFile(typed.completeBaseName() + u'.' + suffix);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};

    QString fileName = dialog.selectedFiles().constFirst();
    const bool known =
        fileName.endsWith(u".pdf"_s, Qt::CaseInsensitive) || fileName.endsWith(u".png"_s, Qt::CaseInsensitive);
    if (!known) {
        // A dialog of the desktop's own may hand the name back as typed.
        fileName += u'.' + dialog.defaultSuffix();
        // The dialog knew only the name before the suffix was added, so "report.v2" turned into
        // "report.v2.pdf" needs a question of its own.
        if (QFileInfo::exists(fileName) &&
            QMessageBox::warning(
                parent, dialogTitle,
                tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(fileName).fileName()),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return {};
    }
    return fileName;
}

bool PagesOutput::save(QWidget *parent, const QString &fileName, const ReportPages &pages, const QString &documentTitle)
{
    // Writes go to a temporary file that replaces fileName only at commit; without one, an earlier
    // file stays as it was.
    QSaveFile file(fileName);
    bool saved = file.open(QIODevice::WriteOnly);
    if (saved && fileName.endsWith(u".png"_s, Qt::CaseInsensitive)) {
        saved = pages.image(2).save(&file, "PNG");
    } else if (saved) {
        QPdfWriter writer(&file);
        writer.setTitle(documentTitle);
        writer.setCreator(QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion());
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        QPainter painter;
        saved = painter.begin(&writer);
        if (saved) {
            pages.paint(painter, &writer);
            // Ending the painter completes the PDF, which has to happen before the commit.
            saved = painter.end();
        }
    }
    saved = saved && file.commit();
    if (!saved) {
        // Copied first, as the translation and dialog calls below may change errno.
        const int error = errno;
        QMessageBox::warning(parent, tr("Export"),
                             tr("Quorvane could not save “%1”.\n%2")
                                 .arg(QDir::toNativeSeparators(fileName), WhyNotSaved(fileName, error)));
    }
    return saved;
}

// The reason, as a sentence: what the system says of the folder and the file,
// or else the error it gave for the write.
QString PagesOutput::WhyNotSaved(const QString &fileName, int error)
{
    const QFileInfo file(fileName);
    const QFileInfo folder(file.absolutePath());
    const QString folderName = QDir::toNativeSeparators(folder.absoluteFilePath());
    // Checked from the folder inwards: a missing folder is not writable either, and would get the
    // wrong sentence if that were asked first.
    if (!folder.exists())
        return tr("The folder “%1” does not exist.").arg(folderName);
    if (!folder.isDir())
        return tr("“%1” is not a folder.").arg(folderName);
    if (!folder.isWritable())
        return tr("You are not allowed to write in the folder “%1”.").arg(folderName);
    // QFileInfo calls a file that does not exist unwritable, so a new name must pass this test by
    // its absence.
    if (file.exists() && !file.isWritable())
        return tr("You are not allowed to replace “%1”.").arg(QDir::toNativeSeparators(fileName));
    return FileError::writeRefused(error);
}
