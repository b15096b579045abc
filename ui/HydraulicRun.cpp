#include "ui/HydraulicRun.h"

#include "calc/FlowVelocityAndGradient.h"
#include "calc/Formula.h"
#include "calc/PipeDecimal.h"
#include "calc/SolveMissingQuantity.h"
#include "calc/VelocityLimit.h"
#include "form/FormatFieldNumber.h"
#include "form/ParseFieldNumber.h"
#include "platform/Cp936.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

constexpr std::size_t Col(TableColumn column) { return static_cast<std::size_t>(column); }
constexpr std::size_t kComputed = kTableColumns - kTypedColumns;

std::string Shown(double value, int precision) { return std::string(FormatFieldNumber(value, precision).view()); }

}  // namespace

HydraulicRun::HydraulicRun()
    : m_parameters{std::string(1, '0'), std::string(1, '0'), std::string(1, '0'), std::string(1, '0'), std::string()} {
  ComputeTotals();
}

void HydraulicRun::SetCatalogue(const PipeCatalogue* catalogue) {
  m_catalogue = catalogue;
  m_sizes.clear();
  if (catalogue != nullptr)
    for (const PipeSeries& series : catalogue->series)
      for (const PipeSize& size : series.sizes)
        m_sizes.emplace(Utf8ToCp936(PipeSizeName(series, size)), std::pair{&series, &size});
  Recompute(0);
}

const PipeSize* HydraulicRun::FindSize(std::string_view name, const PipeSeries** series) const {
  const auto at = m_sizes.find(name);
  if (at == m_sizes.end()) return nullptr;
  if (series != nullptr) *series = at->second.first;
  return at->second.second;
}

std::vector<std::string> HydraulicRun::SizeNames() const {
  std::vector<std::string> names;
  if (m_catalogue == nullptr) return names;
  for (const PipeSeries& series : m_catalogue->series)
    for (const PipeSize& size : series.sizes) names.push_back(Utf8ToCp936(PipeSizeName(series, size)));
  return names;
}

std::string_view HydraulicRun::CellText(std::size_t row, std::size_t column) const {
  if (row >= m_rows.size() || column >= kTableColumns) return {};
  if (IsTyped(column)) return m_rows[row][column];
  return m_results[row].texts[column - kTypedColumns];
}

void HydraulicRun::ComputeRow(std::size_t row) {
  const TypedRow& typed = m_rows[row];
  RowResult result;
  // Each number cell read as the calculator reads a field; an empty one is
  // not yet typed, so it is not marked, but the row waits for it.
  const auto read = [&](TableColumn column) -> std::optional<double> {
    const std::string& text = typed[Col(column)];
    std::optional<double> value = ParseFieldNumber(text);
    if (!value && !text.empty()) result.refused[Col(column)] = true;
    return value;
  };
  const std::optional<double> Q = read(TableColumn::kFlow);
  const std::optional<double> L = read(TableColumn::kLength);
  // The formula: the row's by its name, else the run's default, else the calculator's.
  const std::string& ownFormula = typed[Col(TableColumn::kFormula)];
  const std::string& formulaName = ownFormula.empty() ? Parameter(RunParameter::kFormula) : ownFormula;
  const std::optional<Formula> formula =
      formulaName.empty() ? std::optional(Formula::kKorvale) : FormulaNamed(formulaName);
  if (!formula && !ownFormula.empty()) result.refused[Col(TableColumn::kFormula)] = true;
  // The pipe: a catalogue size by its name, or a diameter in metres.
  const std::string& pipe = typed[Col(TableColumn::kPipe)];
  const PipeSeries* series = nullptr;
  const PipeSize* size = FindSize(pipe, &series);
  std::optional<double> D;
  if (size != nullptr) {
    result.diameterText = MillimetresAsMetresText(size->inner);
    D = ParseFieldNumber(result.diameterText);
  } else {
    D = read(TableColumn::kPipe);
    result.diameterText = pipe;
  }
  // The coefficient (n, C or e as the formula reads it): the row's; for an
  // empty cell, the default a catalogue size's series gives for that formula.
  std::optional<double> n = read(TableColumn::kManningN);
  if (!n && typed[Col(TableColumn::kManningN)].empty() && formula && series != nullptr &&
      !series->coefficient.empty() && series->formula == InfoOf(*formula).name)
    n = ParseFieldNumber(series->coefficient);
  if (Q && D && L && n && formula) {
    QuantityValues values{};
    values[static_cast<std::size_t>(Quantity::kLength)] = *L;
    values[static_cast<std::size_t>(Quantity::kManningN)] = *n;
    values[static_cast<std::size_t>(Quantity::kDiameter)] = *D;
    values[static_cast<std::size_t>(Quantity::kFlow)] = *Q;
    // The batch tool's own path for its h column, then its v and i; another
    // formula by its own function, a NaN (an input it refuses) no answer.
    Solved<double> h = SolveMissingQuantity(Quantity::kHeadLoss, values);
    if (*formula != Formula::kKorvale) {
      const double loss = FormulaHeadLoss(*formula, *n, *L, static_cast<float>(*D), *Q);
      h = std::isnan(loss) ? Solved<double>(SolveFailure::kNotAFieldValue) : Solved<double>(loss);
    }
    if (h) {
      const auto d = static_cast<float>(*D);
      result.computed = true;
      result.frictionLoss = h.value;
      result.velocity = FlowVelocity(d, *Q);
      // d_j in mm: a size's bore as its standard writes it; else the D
      // field's value times 1000, exact in double, shown with the D field's digits.
      result.texts[Col(TableColumn::kBore) - kTypedColumns] =
          size != nullptr ? size->inner : Shown(static_cast<double>(d) * 1000.0, kSingleFieldPrecision);
      // Flagged, never refused: below the sizing rules' minimum; above the
      // building-supply band of a catalogue size.
      const VelocityLimit limit;
      if (result.velocity < limit.minimum) result.velocityOutsideLimits = -1;
      else if (size != nullptr && series != nullptr &&
               result.velocity > BuildingSupplyVelocityLimit(size->nominal, series->sizePrefix == "dn"))
        result.velocityOutsideLimits = 1;
      result.texts[Col(TableColumn::kVelocity) - kTypedColumns] = Shown(result.velocity, kDoubleFieldPrecision);
      result.texts[Col(TableColumn::kGradient) - kTypedColumns] =
          Shown(HydraulicGradient(*L, h.value), kDoubleFieldPrecision);
      result.texts[Col(TableColumn::kFriction) - kTypedColumns] = Shown(h.value, kDoubleFieldPrecision);
    }
  }
  m_results[row] = std::move(result);
}

static bool IsBlank(const TypedRow& row) {
  return std::all_of(row.begin(), row.end(), [](const std::string& text) { return text.empty(); });
}

void HydraulicRun::ComputeSums(std::size_t) {
  // Σh_f from the source: in order, one addition a section, so every row's
  // sum is the same bits however the table was edited.
  double sum = 0;
  bool known = true;
  for (std::size_t row = 0; row < m_rows.size(); ++row) {
    RowResult& result = m_results[row];
    std::string& text = result.texts[Col(TableColumn::kFrictionSum) - kTypedColumns];
    if (IsBlank(m_rows[row])) {
      text.clear();
      continue;
    }
    if (!result.computed) known = false;
    if (known) {
      sum += result.frictionLoss;
      text = Shown(sum, kDoubleFieldPrecision);
    } else {
      text.clear();
    }
  }
  Totals totals;
  const auto read = [&](RunParameter which) -> std::optional<double> {
    std::optional<double> value = ParseFieldNumber(Parameter(which));
    if (!value) totals.refused[static_cast<std::size_t>(which)] = true;
    return value;
  };
  const std::optional<double> share = read(RunParameter::kLocalShare), source = read(RunParameter::kSourceLevel);
  const std::optional<double> end = read(RunParameter::kEndLevel), residual = read(RunParameter::kResidualHead);
  const std::string& defaultFormula = Parameter(RunParameter::kFormula);
  if (!defaultFormula.empty() && !FormulaNamed(defaultFormula))
    totals.refused[static_cast<std::size_t>(RunParameter::kFormula)] = true;
  if (known) totals.frictionSum = Shown(sum, kDoubleFieldPrecision);
  if (known && share && source && end && residual) {
    totals.computed = true;
    const double local = sum * *share / 100.0;
    const double total = sum + local;
    const double head = (*end - *source) + total + *residual;
    totals.localLoss = Shown(local, kDoubleFieldPrecision);
    totals.totalLoss = Shown(total, kDoubleFieldPrecision);
    totals.sourceHead = Shown(head, kDoubleFieldPrecision);
  }
  m_totals = std::move(totals);
}

void HydraulicRun::ComputeTotals() { ComputeSums(0); }

void HydraulicRun::Recompute(std::size_t from) {
  m_results.resize(m_rows.size());
  for (std::size_t row = from; row < m_rows.size(); ++row) ComputeRow(row);
  ComputeSums(from);
}

void HydraulicRun::Do(Step step) {
  step.redo(*this);
  m_steps.resize(m_done);
  if (m_savedAt != kNoSavedState && m_savedAt > m_done) m_savedAt = kNoSavedState;
  m_steps.push_back(std::move(step));
  ++m_done;
}

std::size_t HydraulicRun::Undo() {
  if (!CanUndo()) return m_rows.size();
  Step& step = m_steps[--m_done];
  step.undo(*this);
  return step.firstRow;
}

std::size_t HydraulicRun::Redo() {
  if (!CanRedo()) return m_rows.size();
  Step& step = m_steps[m_done++];
  step.redo(*this);
  return step.firstRow;
}

void HydraulicRun::SetCell(std::size_t row, std::size_t column, std::string_view text) {
  if (row >= m_rows.size() || !IsTyped(column) || m_rows[row][column] == text) return;
  const auto set = [row, column](std::string value) {
    return [row, column, value = std::move(value)](HydraulicRun& run) {
      run.m_rows[row][column] = value;
      run.ComputeRow(row);
      run.ComputeSums(row);
    };
  };
  Do({set(std::string(text)), set(m_rows[row][column]), row, -1, {}});
}

void HydraulicRun::SetParameter(RunParameter which, std::string_view text) {
  const auto index = static_cast<std::size_t>(which);
  if (m_parameters[index] == text) return;
  const auto set = [index](std::string value) {
    return [index, value = std::move(value)](HydraulicRun& run) {
      run.m_parameters[index] = value;
      // The default formula is every row's that names none.
      if (index == static_cast<std::size_t>(RunParameter::kFormula)) run.Recompute(0);
      else run.ComputeTotals();
    };
  };
  // Typing into a parameter's field is one edit, not one a key: it joins the
  // edit of the same field just before it, unless that one was saved.
  if (m_done > 0 && m_done == m_steps.size() && m_savedAt != m_done &&
      m_steps.back().parameter == static_cast<int>(index)) {
    Step& last = m_steps.back();
    last.redo = set(std::string(text));
    last.redo(*this);
    if (last.before == text) {  // back where it started: no edit at all
      m_steps.pop_back();
      --m_done;
    }
    return;
  }
  const std::size_t firstRow = which == RunParameter::kFormula ? 0 : m_rows.size();
  Step step{set(std::string(text)), set(m_parameters[index]), firstRow, static_cast<int>(index), m_parameters[index]};
  Do(std::move(step));
}

void HydraulicRun::InsertRows(std::size_t at, std::size_t count) {
  at = std::min(at, m_rows.size());
  if (count == 0) return;
  Do({[at, count](HydraulicRun& run) {
        run.m_rows.insert(run.m_rows.begin() + static_cast<std::ptrdiff_t>(at), count, TypedRow{});
        run.m_results.insert(run.m_results.begin() + static_cast<std::ptrdiff_t>(at), count, RowResult{});
        run.ComputeSums(at);
      },
      [at, count](HydraulicRun& run) {
        const auto first = static_cast<std::ptrdiff_t>(at), last = static_cast<std::ptrdiff_t>(at + count);
        run.m_rows.erase(run.m_rows.begin() + first, run.m_rows.begin() + last);
        run.m_results.erase(run.m_results.begin() + first, run.m_results.begin() + last);
        run.ComputeSums(at);
      },
      at,
      -1,
      {}});
}

void HydraulicRun::DeleteRows(std::size_t at, std::size_t count) {
  if (at >= m_rows.size() || count == 0) return;
  count = std::min(count, m_rows.size() - at);
  std::vector<TypedRow> taken(m_rows.begin() + static_cast<std::ptrdiff_t>(at),
                              m_rows.begin() + static_cast<std::ptrdiff_t>(at + count));
  Do({[at, count](HydraulicRun& run) {
        const auto first = static_cast<std::ptrdiff_t>(at), last = static_cast<std::ptrdiff_t>(at + count);
        run.m_rows.erase(run.m_rows.begin() + first, run.m_rows.begin() + last);
        run.m_results.erase(run.m_results.begin() + first, run.m_results.begin() + last);
        run.ComputeSums(at);
      },
      [at, taken = std::move(taken)](HydraulicRun& run) {
        run.m_rows.insert(run.m_rows.begin() + static_cast<std::ptrdiff_t>(at), taken.begin(), taken.end());
        run.m_results.insert(run.m_results.begin() + static_cast<std::ptrdiff_t>(at), taken.size(), RowResult{});
        for (std::size_t row = at; row < at + taken.size(); ++row) run.ComputeRow(row);
        run.ComputeSums(at);
      },
      at,
      -1,
      {}});
}

void HydraulicRun::MoveRow(std::size_t from, std::size_t to) {
  if (from >= m_rows.size() || to >= m_rows.size() || from == to) return;
  const auto move = [](std::size_t a, std::size_t b) {
    return [a, b](HydraulicRun& run) {
      TypedRow row = std::move(run.m_rows[a]);
      RowResult result = std::move(run.m_results[a]);
      run.m_rows.erase(run.m_rows.begin() + static_cast<std::ptrdiff_t>(a));
      run.m_results.erase(run.m_results.begin() + static_cast<std::ptrdiff_t>(a));
      run.m_rows.insert(run.m_rows.begin() + static_cast<std::ptrdiff_t>(b), std::move(row));
      run.m_results.insert(run.m_results.begin() + static_cast<std::ptrdiff_t>(b), std::move(result));
      run.ComputeSums(std::min(a, b));
    };
  };
  Do({move(from, to), move(to, from), std::min(from, to), -1, {}});
}

void HydraulicRun::PasteBlock(std::size_t row, std::size_t column, const std::vector<std::vector<std::string>>& block) {
  if (block.empty() || column >= kTypedColumns) return;
  const std::size_t rowsBefore = m_rows.size();
  row = std::min(row, rowsBefore);
  const std::size_t rowsAfter = std::max(rowsBefore, row + block.size());
  // What the cells held, to give back.
  std::vector<std::vector<std::string>> before;
  for (std::size_t r = 0; r < block.size(); ++r) {
    before.emplace_back();
    for (std::size_t c = 0; c < block[r].size() && column + c < kTypedColumns; ++c)
      before.back().push_back(row + r < rowsBefore ? m_rows[row + r][column + c] : std::string());
  }
  const auto fill = [row, column](std::vector<std::vector<std::string>> texts, std::size_t rows) {
    return [row, column, texts = std::move(texts), rows](HydraulicRun& run) {
      if (run.m_rows.size() < rows) run.m_rows.resize(rows);
      for (std::size_t r = 0; r < texts.size(); ++r)
        for (std::size_t c = 0; c < texts[r].size() && column + c < kTypedColumns; ++c)
          if (row + r < run.m_rows.size()) run.m_rows[row + r][column + c] = texts[r][c];
      if (run.m_rows.size() > rows) run.m_rows.resize(rows);
      run.Recompute(row);
    };
  };
  Do({fill(block, rowsAfter), fill(std::move(before), rowsBefore), row, -1, {}});
}

void HydraulicRun::Replace(std::vector<TypedRow> rows, std::array<std::string, kRunParameters> parameters) {
  m_rows = std::move(rows);
  m_parameters = std::move(parameters);
  m_results.assign(m_rows.size(), RowResult{});
  Recompute(0);
  m_steps.clear();
  m_done = 0;
  m_savedAt = 0;
}

HydraulicTable HydraulicRun::Plain(std::string title) const {
  HydraulicTable table;
  table.title = std::move(title);
  table.rows.reserve(m_rows.size());
  for (std::size_t row = 0; row < m_rows.size(); ++row) {
    const TypedRow& typed = m_rows[row];
    const RowResult& result = m_results[row];
    HydraulicTableRow plain;
    plain.section = typed[Col(TableColumn::kSection)];
    plain.flow = typed[Col(TableColumn::kFlow)];
    plain.pipe = typed[Col(TableColumn::kPipe)];
    plain.length = typed[Col(TableColumn::kLength)];
    plain.manningN = typed[Col(TableColumn::kManningN)];
    plain.formula = typed[Col(TableColumn::kFormula)];
    plain.bore = result.texts[Col(TableColumn::kBore) - kTypedColumns];
    plain.velocity = result.texts[Col(TableColumn::kVelocity) - kTypedColumns];
    plain.gradient = result.texts[Col(TableColumn::kGradient) - kTypedColumns];
    plain.frictionLoss = result.texts[Col(TableColumn::kFriction) - kTypedColumns];
    plain.frictionSum = result.texts[Col(TableColumn::kFrictionSum) - kTypedColumns];
    plain.computed = result.computed;
    plain.velocityOutsideLimits = result.velocityOutsideLimits;
    table.rows.push_back(std::move(plain));
  }
  table.totals.frictionSum = m_totals.frictionSum;
  table.totals.localShare = Parameter(RunParameter::kLocalShare);
  table.totals.localLoss = m_totals.localLoss;
  table.totals.totalLoss = m_totals.totalLoss;
  table.totals.sourceLevel = Parameter(RunParameter::kSourceLevel);
  table.totals.endLevel = Parameter(RunParameter::kEndLevel);
  table.totals.residualHead = Parameter(RunParameter::kResidualHead);
  table.totals.sourceHead = m_totals.sourceHead;
  table.totals.formula = Parameter(RunParameter::kFormula);
  return table;
}
