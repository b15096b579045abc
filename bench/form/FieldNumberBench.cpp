// The field text conversions against the standard library's conversions on the
// same texts and values.
#include "form/FormatFieldNumber.h"
#include "form/ParseFieldNumber.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Texts as typed into or written back to the fields: lengths, diameters,
// roughness, flows and results, in plain and exponential forms.
const std::vector<std::string>& FieldTexts() {
  // clang-format off
  static const std::vector<std::string> texts = {
      "12.5", "0.013", "1000", "0.3", "150", "3.1415926", "0.0015", "-2.5", "100000", "0.1",
      "1.5e-3", "2.2e+003", "0.000123456789012345", "123456789012345", "0.333333333333333",
      "9.81", "45.72", "1e+015", "0.0009765625", "7.25", "250.0", "0.012", "1.23456789012346e+015",
      "0.666666666666667", "5", "1e-005", "88.8", "0.45", "1234.5678", "6.02214076e23",
  };
  // clang-format on
  return texts;
}

const std::vector<double>& FieldValues() {
  // clang-format off
  static const std::vector<double> values = {
      12.5, 0.013, 1000, 0.3, 150, 3.1415926, 0.0015, -2.5, 100000, 0.1,
      1.0 / 3.0, 2.0 / 3.0, 1234567.0, 0.0009765625, 1e15, 123456789012345.0, 9.81, 45.72,
      0.00001234, 6.02214076e23, 0.000471238898038469, 2.71828182845905, 1e-300, 17.0,
      0.0116279069767442, 3.4e38, 7.389056098930650, 999999.5, 0.45, 1234.5678,
  };
  // clang-format on
  return values;
}

void BM_ParseFieldNumber(benchmark::State& state) {
  const auto& texts = FieldTexts();
  for (auto _ : state) {
    for (const std::string& text : texts) benchmark::DoNotOptimize(ParseFieldNumber(text));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_ParseFieldNumber);

void BM_FromChars(benchmark::State& state) {
  const auto& texts = FieldTexts();
  for (auto _ : state) {
    for (const std::string& text : texts) {
      double value = 0;
      std::from_chars(text.data(), text.data() + text.size(), value);
      benchmark::DoNotOptimize(value);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_FromChars);

void BM_Strtod(benchmark::State& state) {
  const auto& texts = FieldTexts();
  for (auto _ : state) {
    for (const std::string& text : texts) benchmark::DoNotOptimize(std::strtod(text.c_str(), nullptr));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_Strtod);

void BM_FormatFieldNumber(benchmark::State& state) {
  const int precision = static_cast<int>(state.range(0));
  const auto& values = FieldValues();
  for (auto _ : state) {
    for (double value : values) benchmark::DoNotOptimize(FormatFieldNumber(value, precision));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_FormatFieldNumber)->Arg(15)->Arg(6);

void BM_ToChars(benchmark::State& state) {
  const int precision = static_cast<int>(state.range(0));
  const auto& values = FieldValues();
  char buffer[64];
  for (auto _ : state) {
    for (double value : values) {
      benchmark::DoNotOptimize(
          std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision));
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_ToChars)->Arg(15)->Arg(6);

void BM_Snprintf(benchmark::State& state) {
  const int precision = static_cast<int>(state.range(0));
  const auto& values = FieldValues();
  char buffer[64];
  for (auto _ : state) {
    for (double value : values) {
      benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.*g", precision, value));
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_Snprintf)->Arg(15)->Arg(6);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksWithRatios(argc, argv,
                                 {
                                     {"BM_ParseFieldNumber", "BM_FromChars", 1.5},
                                     {"BM_ParseFieldNumber", "BM_Strtod", 0},
                                     {"BM_FormatFieldNumber/15", "BM_ToChars/15", 2.0},
                                     {"BM_FormatFieldNumber/6", "BM_ToChars/6", 2.0},
                                     {"BM_FormatFieldNumber/15", "BM_Snprintf/15", 0},
                                     {"BM_FormatFieldNumber/6", "BM_Snprintf/6", 0},
                                 });
}
