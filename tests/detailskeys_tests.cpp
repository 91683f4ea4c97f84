// The Details window from the keyboard and the menus: Ctrl+D from a field,
// the menu items it enables, Escape and Ctrl+W, the first focus and the
// definitions read on the way through the table, Tab in the order of the
// screen, and the wheel over the slider.

#include "detailsfixture.h"

#include "controlwindow.h"
#include "measures.h"
#include "menubar.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

class DetailsKeysTest : public DetailsFixture {
    Q_OBJECT

private slots:
    void ctrlDOpensDetailsFromAField();
    void enablingWithDetailsInFront();
    void escapeAndCtrlWClose();
    void keyboardStartsAtTheFirstSentenceAndReadsDefinitions();
    void tabOrderFollowsTheScreen();
    void wheelScrollsThePageUnlessTheSliderHasTheFocus();
};

void DetailsKeysTest::ctrlDOpensDetailsFromAField()
{
    m_calculator->preFld()->setFocus();
    QTest::keyClick(m_calculator->preFld(), Qt::Key_D, Qt::ControlModifier);
    QTRY_VERIFY(OpenDetailsWindow());
    QVERIFY(m_calculator->preFld()->text().isEmpty());
}

void DetailsKeysTest::enablingWithDetailsInFront()
{
    calculateColorectalTable();
    m_calculator->CalculateBtn()->setFocus();
    Menu()->EnableMenuItems();
    QVERIFY(DetailsMenuItem()->isEnabled());

    QVERIFY(openDetails());
    Menu()->EnableMenuItems();
    // The Description window is not in front, so it can be brought there.
    const QStringList enabled = {u"FileQuit"_s,      u"ControlMenuItem"_s, u"DescriptionMenuItem"_s,
                                 u"AboutMenuItem"_s, u"AboutOrlix"_s,      u"Print"_s,
                                 u"Export"_s,        u"EditCopy"_s,        u"FileClose"_s};
    for (const char *name : {"FileQuit", "ControlMenuItem", "DescriptionMenuItem", "DetailsMenuItem", "AboutMenuItem",
                             "AboutOrlix", "Print", "Export", "EditCopy", "EditCut", "EditPaste", "FileClose"}) {
        const QString item = QString::fromLatin1(name);
        QVERIFY2(Menu()->Item(item)->isEnabled() == enabled.contains(item), name);
    }
}

void DetailsKeysTest::escapeAndCtrlWClose()
{
    calculateColorectalTable();
    for (const QKeyCombination key : {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::CTRL | Qt::Key_W)}) {
        QPointer<DetailsWindow> details = openDetails();
        QVERIFY(details);
        QTest::keyClick(details->focusWidget(), key.key(), key.keyboardModifiers());
        QTRY_VERIFY(!details);
    }
}

// The keyboard starts where it shows, at the first sentence; moving through
// the table shows each measure's definition, which screen readers have in
// each cell's description.
void DetailsKeysTest::keyboardStartsAtTheFirstSentenceAndReadsDefinitions()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    QCOMPARE(details->focusWidget(), details->findChild<QWidget *>(u"sentenceText"_s));

    auto *table = details->findChild<QTableWidget *>(u"measuresTable"_s);
    auto *definition = details->findChild<QLabel *>(u"definitionText"_s);
    table->setFocus();
    table->setCurrentCell(0, 0);
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(definition->text(), u"Sensitivity: The share of people with the disorder who test positive."_s);
    QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(table)->tableInterface()->cellAt(1, 0);
    QCOMPARE(cell->text(QAccessible::Description), u"The share of people with the disorder who test positive."_s);
    // A ratio below 1 is as true in words as one above it.
    const int negativeRatio = int(calc::Row::NegativeLikelihoodRatio);
    table->setCurrentCell(negativeRatio - 1, 0);
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(definition->text(), u"Negative likelihood ratio: How many times as often people with the disorder test "
                                 "negative as people without it; below 1, less often."_s);
}

// Tab goes down the window as it reads, the second test's cells in the
// calculator's order (down each column), and Methods last.
void DetailsKeysTest::tabOrderFollowsTheScreen()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    details->resize(420, 700); // one column: each next stop lies lower
    QTRY_COMPARE(details->width(), 420);
    for (const auto &[name, count] : {std::pair{"secondTpFld", u"90"_s},
                                      {"secondFpFld", u"50"_s},
                                      {"secondFnFld", u"10"_s},
                                      {"secondTnFld", u"950"_s}})
        type(field(details, name), count);
    QApplication::processEvents();

    details->findChild<QWidget *>(u"titleFld"_s)->setFocus();
    QStringList stops;
    QWidget *previous = nullptr;
    for (QWidget *stop = details->focusWidget(); stop && !stops.contains(stop->objectName());
         stop = details->focusWidget()) {
        stops << stop->objectName();
        // The count cells go down each column, as in the calculator.
        const bool countCell =
            QStringList{u"secondTpFld"_s, u"secondFnFld"_s, u"secondFpFld"_s, u"secondTnFld"_s}.contains(
                stop->objectName());
        if (previous && !countCell) {
            const int above = previous->mapTo(details, QPoint()).y();
            QVERIFY2(stop->mapTo(details, QPoint()).y() >= above,
                     qPrintable(stop->objectName() + u" above "_s + previous->objectName()));
        }
        previous = stop;
        QTest::keyClick(stop, Qt::Key_Tab);
    }
    QCOMPARE(stops, (QStringList{u"titleFld"_s,
                                 u"noteFld"_s,
                                 u"sentenceText"_s,
                                 u"plainWordsText"_s,
                                 u"measuresTable"_s,
                                 u"prevalenceFld"_s,
                                 u"prevalenceSlider"_s,
                                 u"whatIfText"_s,
                                 u"secondTpFld"_s,
                                 u"secondFnFld"_s,
                                 u"secondFpFld"_s,
                                 u"secondTnFld"_s,
                                 u"secondSensitivityFld"_s,
                                 u"secondFalsePositiveFld"_s,
                                 u"clearSecondTestBtn"_s,
                                 u"secondTestText"_s,
                                 u"secondTestFrequencies"_s,
                                 u"secondTestPlainWords"_s,
                                 u"rulesTable"_s,
                                 u"assumptionText"_s,
                                 u"methodsText"_s}));
}

// Over the slider the wheel is left to the page it lies on (Qt hands an
// ignored wheel event to the parent, up to the scroll area), and the
// prevalence stays; once the slider has the keyboard, the wheel moves it.
void DetailsKeysTest::wheelScrollsThePageUnlessTheSliderHasTheFocus()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    auto *slider = details->findChild<QSlider *>(u"prevalenceSlider"_s);
    const auto wheel = [](QWidget *target) {
        const QPointF centre = QRectF(target->rect()).center();
        QWheelEvent event(centre, target->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
        return event.isAccepted();
    };

    details->findChild<QWidget *>(u"sentenceText"_s)->setFocus();
    const int value = slider->value();
    for (int notch = 0; notch < 3; ++notch)
        QVERIFY(!wheel(slider));
    QCOMPARE(slider->value(), value);
    QCOMPARE(field(details, "prevalenceFld")->text(), u"10"_s);
    QVERIFY(details->chosenWhatIf().isEmpty());
    QCOMPARE(slider->focusPolicy(), Qt::StrongFocus);

    slider->setFocus();
    QVERIFY(wheel(slider));
    QVERIFY(slider->value() != value);
    QVERIFY(!details->chosenWhatIf().isEmpty());
}

QUORVANE_TEST_MAIN(DetailsKeysTest)
#include "detailskeys_tests.moc"
