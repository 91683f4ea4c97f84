/*
 * Queues the handling of a dialog ahead of the action that opens it. Answer and ChooseFile return
 * at once and their steps run later from the event loop, so a test calls them first, then triggers
 * the action, then reads the shared Asked. DocumentFixture adds a temporary folder and resets of
 * shared state around CalculatorTest's setup and teardown.
 */
#include "documentfixture.h"

#include "calculationrecord.h"
#include "controlwindow.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using namespace Qt::StringLiterals;

std::shared_ptr<Asked> Answer(QMessageBox::StandardButton button)
{
    // Shared with the queued step, which fills it after this function has returned; both texts
    // stay empty until a box is answered.
    auto asked = std::make_shared<Asked>();
    WhenModal([asked, button](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        *asked = {box->text(), box->informativeText()};
        if (QAbstractButton *answer = box->button(button))
            answer->click();
        else
            box->reject();
        return true;
    });
    return asked;
}

void ChooseFile(const QString &path)
{
    WhenModal([path](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        auto *name = dialog ? dialog->findChild<QLineEdit *>(u"fileNameEdit"_s) : nullptr;
        if (!name || !dialog->isActiveWindow())
            return false;
        name->setFocus();
        name->setText(path);
        QMetaObject::invokeMethod(dialog, "accept");
        return true;
    });
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void DocumentFixture::init()
{
    // Replacing the previous test's folder deletes it with its files.
    m_folder.emplace();
    CalculatorTest::init();
}

void DocumentFixture::cleanup()
{
    LastCalculation()->clear();
    // The default locale is process-wide and would carry over into the next test.
    QLocale::setDefault(QLocale::c());
    CalculatorTest::cleanup();
}

void DocumentFixture::enterCounts(const QStringList &counts)
{
    const QList<QTextEdit *> cells = {m_calculator->tpFld(), m_calculator->fpFld(), m_calculator->fnFld(),
                                      m_calculator->tnFld()};
    for (qsizetype i = 0; i < cells.size(); ++i) {
        cells[i]->clear();
        // value() gives an empty string past the end, so a short list leaves the remaining cells
        // empty.
        QTest::keyClicks(cells[i], counts.value(i));
    }
}

void DocumentFixture::calculate() { QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton); }
