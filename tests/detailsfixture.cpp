/*
 * Drives the calculator and Details windows with key and mouse events: values are typed into the
 * calculator, Calculate is clicked, and Details is then opened from the menu.
 */
#include "detailsfixture.h"

#include "calculationrecord.h"
#include "controlwindow.h"

#include <QPushButton>
#include <QTextEdit>

using namespace Qt::StringLiterals;

// The Details window if one is open, without creating one.
DetailsWindow *OpenDetailsWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // A hidden window can still be in this list and must not count as open.
        if (auto *details = qobject_cast<DetailsWindow *>(window); details && details->isVisible())
            return details;
    }
    return nullptr;
}

void DetailsFixture::cleanup()
{
    LastCalculation()->clear();
    // Restored here because a failed QCOMPARE leaves the test function early.
    QLocale::setDefault(m_locale);
    CalculatorTest::cleanup();
}

void DetailsFixture::enterCounts(const QString &tp, const QString &fp, const QString &fn, const QString &tn)
{
    for (const auto &[field, text] : {std::pair{m_calculator->tpFld(), tp},
                                      {m_calculator->fpFld(), fp},
                                      {m_calculator->fnFld(), fn},
                                      {m_calculator->tnFld(), tn}}) {
        // Typing adds to what is there; an empty argument leaves the field blank.
        field->clear();
        QTest::keyClicks(field, text);
    }
}

void DetailsFixture::enterPercentages(const QString &pre, const QString &dt, const QString &t)
{
    for (const auto &[field, text] :
         {std::pair{m_calculator->preFld(), pre}, {m_calculator->dtFld(), dt}, {m_calculator->tFld(), t}}) {
        field->clear();
        QTest::keyClicks(field, text);
    }
}

void DetailsFixture::calculateColorectalTable()
{
    // 30 of 10,000 have the disorder (0.3 %); 15 of them test positive (50 %), as do 299 of the
    // 9,970 others (about 3 %).
    enterCounts(u"15"_s, u"299"_s, u"15"_s, u"9671"_s);
    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);
}

DetailsWindow *DetailsFixture::openDetails()
{
    if (!Activate(m_calculator) || !ChooseMenuItem(u"DetailsMenuItem"_s))
        return nullptr;
    DetailsWindow *details = OpenDetailsWindow();
    // Null also when the window opened but could not be activated.
    return details && Activate(details) ? details : nullptr;
}
