/*
 * Opens the comparison window through the calculator's menu, then reaches its widgets by object
 * name. OpenCompare comes first, since the finders and the typing helpers need the non-null window
 * it returns. Typed counts and the paste shortcut arrive as key events, so the fields handle them
 * as they would a person's.
 */
#include "comparefixture.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

using namespace Qt::StringLiterals;

QStringList Example() { return {u"40"_s, u"15"_s, u"5"_s, u"10"_s, u"8"_s, u"4"_s, u"12"_s, u"176"_s}; }

CompareWindow *OpenCompare(QWidget *calculator)
{
    if (!Activate(calculator) || !ChooseMenuItem(u"CompareMenuItem"_s))
        return nullptr;
    CompareWindow *window = CompareWnd();
    return Activate(window) ? window : nullptr;
}

QLineEdit *Field(const CompareWindow *window, const char *name)
{
    return window->findChild<QLineEdit *>(QString::fromLatin1(name));
}

QTableWidget *Table(const CompareWindow *window, const char *name)
{
    return window->findChild<QTableWidget *>(QString::fromLatin1(name));
}

QString Text(const CompareWindow *window, const char *name)
{
    return window->findChild<QLabel *>(QString::fromLatin1(name))->text();
}

void TypeCounts(const CompareWindow *window, const QStringList &counts)
{
    // A list may be shorter than the eight fields: {4, 1} fills withBothFld and withOnlyAFld and
    // leaves the other six as they were.
    for (qsizetype i = 0; i < counts.size(); ++i) {
        QLineEdit *count = Field(window, kCountFields[i]);
        count->setFocus();
        count->selectAll();
        QTest::keyClick(count, Qt::Key_Delete);
        QTest::keyClicks(count, counts[i]);
    }
}

void Paste(const CompareWindow *window, const QString &text)
{
    QLineEdit *first = Field(window, "withBothFld");
    first->setFocus();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
}
