// Time per Calculate call on the worked examples and on pasted text of
// growing size, which must cost time in proportion to its length; and time
// for the measures and report of the Details window.

#include "calculate.h"
#include "measures.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

namespace {

const calc::EntryTexts kExamples[] = {
    {.pre = "0.3", .dt = "50", .t = "3"},
    {.pre = "10", .dt = "90", .t = "9"},
    {"15", "299", "15", "9671"},
    {},
};

void WorkedExamples(benchmark::State &state)
{
    const calc::EntryTexts &texts = kExamples[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::Calculate(texts));
}
BENCHMARK(WorkedExamples)->DenseRange(0, 3)->ArgName("example");

// The figures the Details window asks for after a calculation.
void Measures(benchmark::State &state)
{
    const calc::EntryTexts &texts = kExamples[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::ComputeMeasures(texts));
}
BENCHMARK(Measures)->DenseRange(0, 2)->ArgName("example");

// A long pasted count (digits with a point in the middle) beside complete percentages.
void PastedText(benchmark::State &state)
{
    std::string pasted(static_cast<std::size_t>(state.range(0)), '7');
    pasted[pasted.size() / 2] = '.';
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::Calculate({pasted, "299", "15", "9671", "0.3", "50", "3"}));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(PastedText)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
