#pragma once

// A prevalence as a person types it where one is asked for: in per cent, as
// the percentage fields take it ("6", "0,3"), or as the people of a sample
// who have the disorder: "12 of 200", "12 in 200", "12/200", and "12 von
// 200", "12 sur 200", "12 de 200" (every language's word, in every language).
//   typed text --kept--> what the case, the settings and files keep: "0.3",
//       "12/200"; other text as typed (and trimmed), which only the field
//       keeps: isKept is false for it
//   typed or kept text --read--> nothing, a percentage, a sample, or why not
//   kept text --shown--> a sample as a field shows it in the reader's
//       language, "12 of 200"; a percentage as kept

#include "prevalence.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

struct PrevalenceReading {
    enum class Form {
        Empty,
        Percent,    // a percentage, or text that is no number at all
        Sample,     // two whole numbers of people
        BadSample,  // x of n that cannot be a sample: fault says why
        NotCounted, // x of n with something other than digits on a side
    };
    Form form = Form::Empty;
    // A percentage strictly between 0 and 100, or a sample, as a fraction;
    // nullopt for anything else.
    std::optional<calc::Prevalence> prevalence;
    calc::SampleFault fault = calc::SampleFault::None;
    double x = 0, n = 0; // Sample and BadSample
};

class PrevalenceText {
    Q_DECLARE_TR_FUNCTIONS(PrevalenceText)

public:
    [[nodiscard]] static PrevalenceReading read(const QString &text);
    [[nodiscard]] static QString kept(const QString &typed);
    // True for a kept text that the settings and files may hold: a typed
    // percentage, whatever its value, or the people of a sample.
    [[nodiscard]] static bool isKept(const QString &kept);
    [[nodiscard]] static QString shown(const QString &kept);

    // Why the text gives no prevalence, for a BadSample or NotCounted
    // reading; empty for any other.
    [[nodiscard]] static QString problem(const PrevalenceReading &reading);
    // Why a sample of which none or all have the disorder gives no logit
    // interval.
    [[nodiscard]] static QString infiniteLogit(const calc::PrevalenceSample &sample);
    // What a row of a Bayesian interval holds: no value of its own.
    [[nodiscard]] static QString intervalOnly();

    // "A sample of 200 people from the group has 12 with the disorder:
    // 6.00 % (Wilson 95 % interval 3.47–10.2 %)."
    [[nodiscard]] static QString sampleSentence(const calc::PrevalenceSample &sample);
    // A count of people as a plural form needs it: within int's range, which
    // is all that any language's plural rules tell apart.
    [[nodiscard]] static int pluralCount(double people);
};
