/*
 * Reduces what reaches an entry field to one string per key press or commit and lets a handler
 * judge it: true swallows the input, false leaves the field to insert it. PrevalenceKeyDown lets
 * its extra characters through and hands the rest to PercentKeyDown, while CountKeyDown stands
 * alone. The decimal separator typed and the one shown both come from DecimalSeparator, so they
 * agree.
 */
#include "entryfilter.h"

#include "keyfilter.h"
#include "prevalencetext.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

QString KeyText(const QKeyEvent &key)
{
    // Ctrl+V gives 'V' - 'A' + 1 = 22, the control code, whichever form the platform reports.
    if ((key.modifiers() & Qt::ControlModifier) && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
        return {QChar(key.key() - Qt::Key_A + 1)};
    return key.text();
}

bool FilterEntryEvent(QObject *field, QEvent *event, const std::function<bool(const QString &key)> &keyDown)
{
    if (event->type() == QEvent::KeyPress)
        return keyDown(KeyText(*static_cast<QKeyEvent *>(event)));
    if (event->type() != QEvent::InputMethod)
        return false;

    const auto *input = static_cast<QInputMethodEvent *>(event);
    if (input->commitString().isEmpty() || !keyDown(input->commitString()))
        return false;
    // The rejected text is dropped; a composition still under way is kept.
    if (!input->preeditString().isEmpty()) {
        // Carries no commit string, so if field's filter sees this event too, it passes at the
        // check above.
        QInputMethodEvent preedit(input->preeditString(), input->attributes());
        QCoreApplication::sendEvent(field, &preedit);
    }
    return true;
}

QString DecimalSeparator() { return QLocale().decimalPoint() == u',' ? QStringLiteral(",") : QStringLiteral("."); }

QString WithDecimalSeparator(QString percent)
{
    const QString separator = DecimalSeparator();
    return percent.replace(u'.', separator).replace(u',', separator);
}

bool PercentKeyDown(QLineEdit *field, const QString &key, const std::function<void()> &alert)
{
    const std::string text = key.toStdString();
    if (calc::IsDecimalCommaKey(text) || text == ".") {
        const QString separator = DecimalSeparator();
        if (key == separator)
            return false;
        // Under a comma locale, a typed "." arrives here: "," goes in by hand and the original key
        // is swallowed.
        field->insert(separator);
        return true;
    }
    if (calc::IsPercentKey(text))
        return false;
    alert();
    return true;
}

bool PrevalenceKeyDown(QLineEdit *field, const QString &key, const std::function<void()> &alert)
{
    static const QString sampleKeys = QStringLiteral("/ ofinvsurdeOFINVSURDE");
    // The size test matters: contains() is true for an empty string and for runs such as "in".
    if (key.size() == 1 && sampleKeys.contains(key))
        return false;
    return PercentKeyDown(field, key, alert);
}

QString ShownPrevalence(const QString &kept) { return WithDecimalSeparator(PrevalenceText::shown(kept)); }

bool CountKeyDown(const QString &key, const std::function<void()> &alert)
{
    if (calc::IsCountKey(key.toStdString()))
        return false;
    alert();
    return true;
}

bool LetCopyThrough(QLineEdit *field, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride || !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy) ||
        field->hasSelectedText())
        return false;
    event->ignore(); // not the field's: the shortcut goes to the menu
    return true;
}
