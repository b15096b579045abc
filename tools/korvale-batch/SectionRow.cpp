#include "SectionRow.h"

#include "ShownText.h"
#include "calc/FlowVelocityAndGradient.h"
#include "calc/SmallestStandardSize.h"
#include "calc/SolveMissingQuantity.h"
#include "form/FormatFieldNumber.h"
#include "form/ParseFieldNumber.h"
#include "res/StandardSizes.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

double Of(const QuantityValues& values, Quantity quantity) { return values[static_cast<std::size_t>(quantity)]; }

// The text of an added column; false, with `problem`, when the cell stays empty.
bool AddedCellText(AddedColumn column, const QuantityValues& values, FieldText& text, std::string& problem) {
  const double L = Of(values, Quantity::kLength), n = Of(values, Quantity::kManningN);
  const double Q = Of(values, Quantity::kFlow), h = Of(values, Quantity::kHeadLoss);
  const auto D = static_cast<float>(Of(values, Quantity::kDiameter));
  switch (column) {
    case AddedColumn::kVelocity: text = FormatFieldNumber(FlowVelocity(D, Q), kDoubleFieldPrecision); return true;
    case AddedColumn::kGradient: text = FormatFieldNumber(HydraulicGradient(L, h), kDoubleFieldPrecision); return true;
    case AddedColumn::kStandardSize: {
      const Solved<int> dn = SmallestStandardSize(kStandardSizes, L, n, Q, h);
      if (!dn) {
        // h is NaN only where it was computed: the calculator's own "-1.#IND".
        problem = "no answer for dn: ";
        problem += std::isnan(h) ? std::string_view("h is not a number") : SolveFailureText(*dn.failure);
        return false;
      }
      char digits[16];
      const auto end = std::to_chars(digits, digits + sizeof digits, dn.value).ptr;
      text.append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
      return true;
    }
  }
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
    problem = "the record has " + std::to_string(row.size()) + " cells, the header " +
              std::to_string(columns.count) + "; copied unchanged";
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
    problem += problem.empty() ? "not a number: " : ", ";
    problem += "column ";
    problem += kQuantityFields[k].name;
    problem += ' ';
    problem += ShownText(text);
  }
  if (!problem.empty()) return copyUnchanged(true);

  const Solved<double> answer = SolveMissingQuantity(columns.unknown, value);
  if (!answer) {
    problem = "no answer for ";
    problem += kQuantityFields[unknown].name;
    problem += ": ";
    problem += SolveFailureText(*answer.failure);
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
    for (const AddedColumn column : columns.added) {
      FieldText text;
      if (!AddedCellText(column, value, text, problem)) outcome = RowOutcome::kIncomplete;
      out.PlainCell(text.view());
    }
  }
  out.EndRow();
  return outcome;
}
