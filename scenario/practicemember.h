#pragma once

// The "practice" member of a scenario file: the problems a teacher hands out,
// for the Practice window of the student who opens the file.
//   JSON array --ReadPractice: each problem's members and figures, a tree of
//       whole people (calc/practice.h)--> the problems, or one sentence
//   the problems --PracticeValue--> the member's text, a problem a line

#include "scenario.h"

#include <QJsonValue>

namespace scenario {

// The example names a problem may give, as the shipped files are named.
[[nodiscard]] QStringList PracticeExampleNames();
// The levels a problem's "level" may name, from the most positive.
[[nodiscard]] QStringList PracticeLevelNames();

// Reads value (missing reads as no problems); the error sentence, empty
// when it was read.
[[nodiscard]] QString ReadPractice(const QJsonValue &value, QList<PracticeProblem> &problems);

// The member's value as Write puts it.
[[nodiscard]] QString PracticeValue(const QList<PracticeProblem> &problems);

} // namespace scenario
