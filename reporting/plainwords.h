#pragma once

// A fraction of a group in plain words, in Wording's translation context:
//   a fraction --calc::Plain--> calc::PlainFraction
//       --PlainWords, with the group's PlainSentences--> "About 1 in 21 people
//       who test positive has the disorder."
// Each group's sentences stand beside the wording that uses them, marked with
// QT_TRANSLATE_NOOP in the context "Wording"; PlainWords translates the one a
// fraction calls for.

#include <QString>

// The sentences of PlainFraction's kinds for one group of people, such as
// those who test positive.
struct PlainSentences {
    const char *none, *all, *oneIn, *fewerThanOneIn, *allButOneIn, *allButFewerThanOneIn, *kInM;
};

[[nodiscard]] QString PlainWords(const PlainSentences &sentences, double fraction);
