/*
 * Times number parsing, number formatting and one whole conversion. The first two take their
 * sample by index from a constant array.
 */
#include <benchmark/benchmark.h>
#include <iterator>
#include <string>
#include <string_view>

#include "calc/conversion.h"
#include "calc/number_text.h"

namespace {

constexpr std::string_view kTexts[] = {"5", "5.1", "10", "3.3112582781457", "0.00001", "&HFF"};
constexpr double kNumbers[] = {169, 3.3112582781456954, 0.819672131147541, 9.80390234528952e-06};

void BM_ParseLeadingNumber(benchmark::State& state)
{
    const std::string_view text = kTexts[state.range(0)];
    state.SetLabel(std::string(text));
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseLeadingNumber(text));
}
// DenseRange includes its upper bound, so six texts give the indices 0 to 5.
BENCHMARK(BM_ParseLeadingNumber)->DenseRange(0, std::size(kTexts) - 1);

void BM_FormatNumberText(benchmark::State& state)
{
    const double x = kNumbers[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatNumberText(x));
}
BENCHMARK(BM_FormatNumberText)->DenseRange(0, std::size(kNumbers) - 1);

void BM_RecomputeConversion(benchmark::State& state)
{
    // The thermistor takes 10 / 15.1 of full scale: code 169, about 3.31 V, digits A and 9.
    for (auto _ : state)
        benchmark::DoNotOptimize(RecomputeConversion("5", "5.1", "10"));
}
BENCHMARK(BM_RecomputeConversion);

}  // namespace
