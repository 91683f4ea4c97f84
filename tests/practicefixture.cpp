/*
 * Drives the Practice window by sending keys to whatever widget has the focus, so the window must
 * be active and the right box focused first. SolvePractice takes the right numbers from the
 * window's own problem and checks the focus before each box. OpenPractice goes through the menu
 * and then looks for the visible window among the top-level ones.
 */
#include "practicefixture.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using calc::practice::Box;

QSettings PracticeSettings() { return QSettings(u"Quorvane"_s, u"Quorvane"_s); }

QString Text(const PracticeWindow *window, const char *name)
{
    return window->findChild<QLabel *>(QString::fromLatin1(name))->text();
}

void TypeAndLeave(const QString &keys, Qt::Key key)
{
    // Read once, so the leaving key goes to the same box as the characters.
    QWidget *box = QApplication::focusWidget();
    for (const QChar c : keys)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::keyClick(box, key);
}

PracticeWindow *OpenPractice()
{
    if (!ChooseMenuItem(u"PracticeMenuItem"_s))
        return nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *practice = qobject_cast<PracticeWindow *>(window); practice && practice->isVisible())
            return Activate(practice) ? practice : nullptr;
    }
    return nullptr;
}

bool SolvePractice(PracticeWindow *window, bool oneWrong)
{
    window->findChild<QWidget *>(u"instructionText"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const calc::practice::Tree tree = calc::practice::TreeOf(window->problem());
    for (const Box box : calc::practice::kBoxes) {
        if (!calc::practice::HasBox(window->problem(), box))
            continue;
        if (QApplication::focusWidget() != window->field(box))
            return false;
        if (oneWrong && box == Box::WithDisorder)
            TypeAndLeave(u"1"_s, Qt::Key_Return); // kept, its text selected to type over
        // The percentage is typed with two decimals, such as 7.76, the counts without separators.
        TypeAndLeave(box == Box::AnswerPercent ? QString::number(tree.answerPercent, 'f', 2)
                                               : QString::number(tree.count(box)));
    }
    return true;
}
