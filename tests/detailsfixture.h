#pragma once

// What the Details window's suites share: every test function starts with
// the calculator open as the splash leaves it, types into it as a person
// does, opens Details from the Window menu and finds its fields by name.

#include "detailswindow.h"
#include "guitest.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>

// The Details window if one is open, without creating one.
DetailsWindow *OpenDetailsWindow();

class DetailsFixture : public CalculatorTest {
    Q_OBJECT

protected slots:
    void cleanup();

protected:
    void enterCounts(const QString &tp, const QString &fp, const QString &fn, const QString &tn);
    void enterPercentages(const QString &pre, const QString &dt, const QString &t);
    // The colorectal example as a table of 10,000 people, then Calculate.
    void calculateColorectalTable();
    DetailsWindow *openDetails();
    // The second test's fields, by object name.
    static QLineEdit *field(DetailsWindow *details, const char *name)
    {
        return details->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    static QString text(DetailsWindow *details, const char *name)
    {
        return details->findChild<QLabel *>(QString::fromLatin1(name))->text();
    }
    // Types into a field as a person does: focus, select all, type.
    static void type(QLineEdit *field, const QString &keys)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, keys);
    }

private:
    const QLocale m_locale; // as the desktop's language set it
};
