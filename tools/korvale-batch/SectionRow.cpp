#include "tools/korvale-batch/SectionRow.h"

#include "base/Translation.h"
#include "calc/MessagePattern.h"

#include "calc/FlowVelocityAndGradient.h"
#include "calc/FormulaSolvers.h"
#include "calc/PipeCatalogue.h"
#include "calc/PipeSizing.h"
#include "calc/SolveMissingQuantity.h"
#include "form/FormatFieldNumber.h"
#include "form/ParseFieldNumber.h"
#include "res/StandardSizes.h"
#include "tools/korvale-batch/ShownText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace {

double Of(const QuantityValues& values, Quantity quantity) { return values[static_cast<std::size_t>(quantity)]; }

const PipeSeries& NominalSeries() {
  static const PipeSeries nominal = NominalPipeSeries(kStandardSizes);
  return nominal;
}

// Why no size of the series qualifies, as the diagnostic says it.
std::string NoSizeText(const SectionColumns& columns, const PipeSizing& sizing) {
  // Today's words for today's sizing: the nominal series and h alone.
  if (columns.series == nullptr && columns.velocity.kind == VelocityLimit::Kind::kNone)
    return std::string(SolveFailureText(SolveFailure::kNoStandardSizeMeets));
  const std::string which = columns.series == nullptr ? "nominal" : columns.series->name;
  const std::string velocity =
      columns.velocity.kind == VelocityLimit::Kind::kBuildingSupply
          ? std::string(Translated("the building-supply velocity limit"))
          : FilledText(Translated("the velocity limit %s m/s"),
                       {FormatFieldNumber(columns.velocity.maximum, kDoubleFieldPrecision).view()});
  switch (sizing.unmet) {
    case UnmetLimit::kVelocity: return FilledText(Translated("no size of %s keeps within %s"), {which, velocity});
    case UnmetLimit::kHeadLossAndVelocity:
      return FilledText(Translated("no size of %s keeps within h or %s"), {which, velocity});
    default: return FilledText(Translated("no size of %s keeps within h"), {which});
  }
}

// The chosen size, computed once for all the columns of a record that show it.
struct ChosenSize {
  std::optional<PipeSizing> sizing;
};

// The text of an added column; false, with `problem`, when the cell stays empty.
bool AddedCellText(const SectionColumns& columns, AddedColumn column, const QuantityValues& values, ChosenSize& chosen,
                   FieldText& text, std::string& problem) {
  const double L = Of(values, Quantity::kLength), n = Of(values, Quantity::kManningN);
  const double Q = Of(values, Quantity::kFlow), h = Of(values, Quantity::kHeadLoss);
  const auto D = static_cast<float>(Of(values, Quantity::kDiameter));
  switch (column) {
    case AddedColumn::kVelocity: text = FormatFieldNumber(FlowVelocity(D, Q), kDoubleFieldPrecision); return true;
    case AddedColumn::kGradient: text = FormatFieldNumber(HydraulicGradient(L, h), kDoubleFieldPrecision); return true;
    default: break;
  }
  const PipeSeries& series = columns.series == nullptr ? NominalSeries() : *columns.series;
  if (!chosen.sizing) chosen.sizing = SmallestPipeSize(series, L, n, Q, h, columns.velocity, columns.choice);
  const PipeSizing& sizing = *chosen.sizing;
  if (!sizing) {
    // h is NaN only where it was computed: the calculator's own "-1.#IND".
    problem = FilledText(Translated("no answer for %s: %s"),
                         {"dn", std::isnan(h) ? std::string(Translated("h is not a number"))
                                : *sizing.failure == SolveFailure::kNoStandardSizeMeets
                                    ? NoSizeText(columns, sizing)
                                    : std::string(Translated(SolveFailureText(*sizing.failure)))});
    return false;
  }
  const PipeSize& size = series.sizes[sizing.index];
  // clang-format off
  switch (column) {
    case AddedColumn::kStandardSize: {
      char digits[16];
      const auto end = std::to_chars(digits, digits + sizeof digits, size.nominal).ptr;
      text.append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
      return true;
    }
    case AddedColumn::kInnerDiameter: text.append(size.inner); return true;
    case AddedColumn::kSizeHeadLoss: text = FormatFieldNumber(sizing.check.headLoss, kDoubleFieldPrecision); return true;
    case AddedColumn::kSizeVelocity: text = FormatFieldNumber(sizing.check.velocity, kDoubleFieldPrecision); return true;
    default: break;
  }
  // clang-format on
  return false;
}

}  // namespace

RowOutcome WriteSectionRow(const SectionColumns& columns, const CsvRow& row, CsvWriter& out, std::string& problem) {
  if (row.blank()) {
    out.EndRow();
    return RowOutcome::kBlank;
  }

  auto copyUnchanged = [&](bool withEmptyCells) {
    row.ForEachCell([&](std::string_view cell) { out.Cell(cell); });
    if (withEmptyCells)
      for (std::size_t k = 0; k < columns.appended(); ++k) out.PlainCell({});
    out.EndRow();
    return RowOutcome::kRefused;
  };

  if (row.size() != columns.count) {
    problem = FilledText(Translated("the record has %s cells, the header %s; copied unchanged"),
                         {std::to_string(row.size()), std::to_string(columns.count)});
    return copyUnchanged(false);
  }

  // The quantities' cells; past the indexed ones, in one pass rather than a scan each.
  std::array<std::string_view, kQuantityCount> cells;
  std::size_t i = 0;
  if (row.size() <= CsvRow::kIndexedCells) {
    for (std::size_t k = 0; k < kQuantityCount; ++k) cells[k] = row.cell(columns.at[k]);
  } else {
    row.ForEachCell([&](std::string_view cell) {
      const unsigned char k = columns.quantityOf[i++];
      if (k != SectionColumns::kNotAQuantity) cells[k] = cell;
    });
  }

  const auto unknown = static_cast<std::size_t>(columns.unknown);
  QuantityValues value{};
  // Each cell is read once: its value, and the text the calculator would show
  // for it (the cell itself when it is already in that form).
  std::array<FieldText, kQuantityCount> formatted;
  std::array<std::string_view, kQuantityCount> texts;
  problem.clear();
  for (std::size_t k = 0; k < kQuantityCount; ++k) {
    if (k == unknown) continue;
    const std::string_view text = cells[k];
    if (ParseShownFieldNumber(text, kQuantityFields[k].kind, value[k], texts[k], formatted[k])) continue;
    // "not a number: column L 'x', column n 'y'"
    if (!problem.empty()) problem += Translated(", ");
    AppendFilledText(problem, Translated("column %s %s"), {columns.names[k], ShownText(text)});
  }
  if (!problem.empty()) FillAround(problem, Translated("not a number: %s"));
  if (!problem.empty()) return copyUnchanged(true);

  const bool diameterKnown = columns.unknown != Quantity::kDiameter;
  if (const auto refusal = FormulaRefusal(columns.choice, value[static_cast<std::size_t>(Quantity::kManningN)],
                                          diameterKnown ? value[static_cast<std::size_t>(Quantity::kDiameter)]
                                                        : std::numeric_limits<double>::quiet_NaN())) {
    problem = FilledText(Translated("no answer for %s: %s"), {columns.names[unknown], Translated(*refusal)});
    return copyUnchanged(true);
  }
  const Solved<double> answer = SolveMissingQuantityWith(columns.choice, columns.unknown, value);
  if (!answer) {
    problem = FilledText(Translated("no answer for %s: %s"),
                         {columns.names[unknown], Translated(SolveFailureText(*answer.failure))});
    return copyUnchanged(true);
  }

  formatted[unknown] = FormatFieldNumber(answer.value, FieldPrecision(kQuantityFields[unknown].kind));
  texts[unknown] = formatted[unknown].view();

  // A plain record whose quantities stand as they were typed (each shown text
  // is its cell itself) is its own line, copied in one piece: none of its
  // cells needs quotes.
  bool asTyped = !row.plainLine().empty();
  for (std::size_t k = 0; k < kQuantityCount && asTyped; ++k)
    asTyped = k == unknown || (texts[k].data() == cells[k].data() && texts[k].size() == cells[k].size());
  if (asTyped) {
    out.WrittenCells(row.plainLine(), row.size());
  } else {
    // Field texts never need quotes; only the other cells are looked at.
    i = 0;
    row.ForEachCell([&](std::string_view cell) {
      const unsigned char k = columns.quantityOf[i++];
      if (k != SectionColumns::kNotAQuantity) out.PlainCell(texts[k]);
      else out.Cell(cell);
    });
  }
  out.PlainCell(texts[unknown]);

  RowOutcome outcome = RowOutcome::kComputed;
  if (!columns.added.empty()) {
    value[unknown] = answer.value;
    ChosenSize chosen;
    for (const AddedColumn column : columns.added) {
      if (column == AddedColumn::kPipe) {
        // The one cell that is no number: the series' name may need quotes.
        FieldText unused;
        if (AddedCellText(columns, AddedColumn::kStandardSize, value, chosen, unused, problem)) {
          const PipeSeries& series = columns.series == nullptr ? NominalSeries() : *columns.series;
          out.Cell(PipeSizeName(series, series.sizes[chosen.sizing->index]));
        } else {
          outcome = RowOutcome::kIncomplete;
          out.PlainCell({});
        }
        continue;
      }
      FieldText text;
      if (!AddedCellText(columns, column, value, chosen, text, problem)) outcome = RowOutcome::kIncomplete;
      out.PlainCell(text.view());
    }
  }
  out.EndRow();
  return outcome;
}
