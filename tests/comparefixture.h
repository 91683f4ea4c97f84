#pragma once

// What the Compare Two Tests suites share: the worked example, the window
// opened from the calculator's Window menu, its fields, tables and words by
// name, and counts typed or pasted as a person does.

#include "comparewindow.h"
#include "guitest.h"

class QLabel;
class QLineEdit;
class QTableWidget;

// The worked example: with the disorder A+B+ 40, A+B- 15, A-B+ 5, A-B- 10;
// without it 8, 4, 12, 176.
[[nodiscard]] QStringList Example();

// The count fields in the order of CompareWindow::counts().
inline constexpr const char *kCountFields[] = {"withBothFld",     "withOnlyAFld",     "withOnlyBFld",
                                               "withNeitherFld",  "withoutBothFld",   "withoutOnlyAFld",
                                               "withoutOnlyBFld", "withoutNeitherFld"};

// Window > Compare Two Tests chosen from the calculator, its window in
// front; null when it did not open.
[[nodiscard]] CompareWindow *OpenCompare(QWidget *calculator);

[[nodiscard]] QLineEdit *Field(const CompareWindow *window, const char *name);
[[nodiscard]] QTableWidget *Table(const CompareWindow *window, const char *name);
[[nodiscard]] QString Text(const CompareWindow *window, const char *name);

// Each count typed over its field's text.
void TypeCounts(const CompareWindow *window, const QStringList &counts);
// Ctrl+V of text in the first count field, as a person pastes a spreadsheet's cells.
void Paste(const CompareWindow *window, const QString &text);
