// The pipe catalogue's reader on any bytes: it gives a series or problems,
// never both and never neither; each problem is one line with a line number
// inside the text; a series it gives keeps every rule the reader promises
// (bores that are their rows' arithmetic, sizes and bores increasing); CRLF
// line ends read as LF ones; and sizing on the series gives the first size
// that qualifies, as a scan finds it.
#include "FuzzCheck.h"

#include "calc/ComputePressureDrop.h"
#include "calc/FlowVelocityAndGradient.h"
#include "calc/PipeCatalogue.h"
#include "calc/PipeDecimal.h"
#include "calc/PipeSizing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

std::string Problems(const ParsedPipeSeries& parsed) {
  std::string all;
  for (const CatalogueProblem& problem : parsed.problems)
    all += std::to_string(problem.line) + ":" + problem.what + "|";
  return all;
}

std::string CheckSeries(const PipeSeries& series) {
  const PipeSize* before = nullptr;
  for (const PipeSize& size : series.sizes) {
    const auto inner = PipeDecimalTenThousandths(size.inner);
    if (!inner || *inner <= 0) return "size " + std::to_string(size.nominal) + " has the bore " + Escaped(size.inner);
    if (!size.outside.empty()) {
      const auto outside = PipeDecimalTenThousandths(size.outside), wall = PipeDecimalTenThousandths(size.wall);
      const auto lining = size.lining.empty() ? std::optional<std::int64_t>(0) : PipeDecimalTenThousandths(size.lining);
      if (!outside || !wall || !lining || *outside - 2 * (*wall + *lining) != *inner)
        return "size " + std::to_string(size.nominal) + ": the bore is not its row's arithmetic";
    }
    if (!(size.D > 0) || !std::isfinite(size.D))
      return "size " + std::to_string(size.nominal) + " has D " + Bits(size.D);
    if (before != nullptr &&
        (size.nominal <= before->nominal || *inner <= *PipeDecimalTenThousandths(before->inner) || size.D < before->D))
      return "size " + std::to_string(size.nominal) + " does not follow " + std::to_string(before->nominal);
    before = &size;
  }
  return {};
}

std::string CheckSizing(const PipeSeries& series) {
  struct Section {
    double L, n, Q, h;
  };
  const Section sections[] = {
      {1000, 0.013, 200, 3}, {250, 0.011, 5, 1.5}, {10, 0.009, 0.5, 100}, {1e5, 0.03, 1e4, 1e-3}};
  const VelocityLimit limits[] = {
      {}, {VelocityLimit::Kind::kMaximum, 1.2, 0.6}, {VelocityLimit::Kind::kBuildingSupply, 0, 0.6}};
  for (const Section& s : sections) {
    for (const VelocityLimit& limit : limits) {
      std::optional<std::size_t> scan;
      for (std::size_t i = 0; i < series.sizes.size() && !scan; ++i)
        if (Qualifies(CheckPipeSize(series, series.sizes[i], s.L, s.n, s.Q, s.h, limit).verdict)) scan = i;
      const PipeSizing sizing = SmallestPipeSize(series, s.L, s.n, s.Q, s.h, limit);
      if (scan.has_value() != static_cast<bool>(sizing) || (scan && *scan != sizing.index))
        return "sizing Q " + std::to_string(s.Q) + " finds " + (sizing ? std::to_string(sizing.index) : "none") +
               ", the scan " + (scan ? std::to_string(*scan) : "none");
    }
  }
  return {};
}

}  // namespace

std::string CheckPipeCatalogue(std::string_view bytes) {
  const ParsedPipeSeries parsed = ParsePipeSeries(bytes);
  if (parsed.series.has_value() == !parsed.problems.empty())
    return parsed.series ? "a series with problems: " + Problems(parsed) : "neither a series nor a problem";
  const long lines = static_cast<long>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
  for (const CatalogueProblem& problem : parsed.problems) {
    if (problem.line < 0 || problem.line > lines) return "a problem at line " + std::to_string(problem.line);
    if (problem.what.empty()) return "an empty problem at line " + std::to_string(problem.line);
    for (const char c : problem.what)
      if (static_cast<unsigned char>(c) < 0x20) return "a problem that is not one line: " + Escaped(problem.what);
  }

  // CRLF for every LF that has none reads the same.
  std::string crlf;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) crlf += '\r';
    crlf += bytes[i];
  }
  // Unless a line ended in a lone CR already, which then becomes part of the line end.
  if (bytes.find("\r\r") == std::string_view::npos && bytes.find("\r\n") == std::string_view::npos) {
    const ParsedPipeSeries again = ParsePipeSeries(crlf);
    if (again.series.has_value() != parsed.series.has_value() || Problems(again) != Problems(parsed))
      return "CRLF line ends read otherwise: " + Problems(again) + " against " + Problems(parsed);
  }

  if (!parsed.series) return {};
  if (std::string failed = CheckSeries(*parsed.series); !failed.empty()) return failed;
  return CheckSizing(*parsed.series);
}
