#pragma once

// Feeds an entry field's key handler with what the user types into the field:
// key presses, and text that an input method commits (a dead key or Compose
// sequence such as ^ then a arrives as "â", not as a key press).

#include <QString>

#include <functional>

class QEvent;
class QKeyEvent;
class QLineEdit;
class QObject;

// The text of a key press. Control and a letter is a command (paste, undo,
// select all), which X11 reports as its control code and some platforms as
// the letter: it is always given as the control code.
[[nodiscard]] QString KeyText(const QKeyEvent &key);

// For an event that reached field: runs keyDown on a key press or on
// committed text, and returns true when the event is to be swallowed, as
// keyDown does for a rejected key. Any other event passes.
[[nodiscard]] bool FilterEntryEvent(QObject *field, QEvent *event,
                                    const std::function<bool(const QString &key)> &keyDown);

// The key handler of a percentage field: "." and "," both type the decimal
// separator of the reader's locale (German, French and Spanish keyboards have
// a comma where English ones have a point); a key that the percentage filter
// rejects sounds alert and is swallowed. True when the key is swallowed.
[[nodiscard]] bool PercentKeyDown(QLineEdit *field, const QString &key, const std::function<void()> &alert);

// The key handler of a field that takes a prevalence in per cent or as
// people of a sample ("12 of 200", "12/200"): the percentage field's keys,
// and the slash, the space and the letters of "of", "in", "von", "sur" and
// "de".
[[nodiscard]] bool PrevalenceKeyDown(QLineEdit *field, const QString &key, const std::function<void()> &alert);

// A kept prevalence as its field shows it: "12 of 200" in the reader's
// language, a percentage with the separator the fields show.
[[nodiscard]] QString ShownPrevalence(const QString &kept);

// The decimal separator the percentage fields show: "," where the reader's
// locale writes one, else ".".
[[nodiscard]] QString DecimalSeparator();

// A kept percentage, "0.3" or "0,3", with the separator the fields show.
[[nodiscard]] QString WithDecimalSeparator(QString percent);

// The key handler of a count field: what the count filter rejects sounds
// alert and is swallowed. True when the key is swallowed.
[[nodiscard]] bool CountKeyDown(const QString &key, const std::function<void()> &alert);

// For an event that reached field: Ctrl+C with nothing selected is let
// through to the window's Edit > Copy (the field would copy nothing). True
// when the event is to be swallowed.
[[nodiscard]] bool LetCopyThrough(QLineEdit *field, QEvent *event);
