#include "SectionRow.h"

#include "calc/ComputePressureDrop.h"
#include "form/CalculatorQuantity.h"
#include "form/FormatFieldNumber.h"
#include "form/ParseFieldNumber.h"
#include "form/ShortFieldText.h"
#include "form/WrittenFieldText.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace {

// The formula's four inputs, in the order it takes them.
constexpr std::array<QuantityField, 4> kInputs = {kQuantityFields[0], kQuantityFields[1], kQuantityFields[2],
                                                  kQuantityFields[3]};

// A cell's text as a diagnostic shows it: short, on one line.
std::string Quoted(std::string_view text) {
  constexpr std::size_t kShown = 40;
  // Cut before a character, never inside one: the cell is UTF-8 and so is the diagnostic.
  std::size_t end = std::min(text.size(), kShown);
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  std::string shown = "\"";
  for (std::size_t i = 0; i < end; ++i) {
    const char c = text[i];
    if (c == '\n') shown += "\\n";
    else if (c == '\r') shown += "\\r";
    else if (c == '\t') shown += "\\t";
    else if (static_cast<unsigned char>(c) < 0x20) shown += '?';
    else shown += c;
  }
  if (text.size() > kShown) shown += "...";
  shown += '"';
  return shown;
}

}  // namespace

bool FindSectionColumns(const CsvRow& header, SectionColumns& columns, std::string& problem) {
  std::array<bool, 4> found{};
  columns.count = header.size();
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string_view name = header.cell(i);
    if (name == "h") {
      problem = "the header already has a column h; remove or rename it";
      return false;
    }
    for (std::size_t k = 0; k < kInputs.size(); ++k) {
      if (name != kInputs[k].name) continue;
      if (found[k]) {
        problem = "the header names column " + std::string(name) + " twice";
        return false;
      }
      found[k] = true;
      columns.input[k] = i;
    }
  }
  std::string missing;
  for (std::size_t k = 0; k < kInputs.size(); ++k) {
    if (found[k]) continue;
    if (!missing.empty()) missing += ", ";
    missing += kInputs[k].name;
  }
  if (!missing.empty()) {
    problem = "the header has no column " + missing + " (columns L, n, D and Q are needed)";
    return false;
  }
  return true;
}

void WriteHeader(const CsvRow& header, CsvWriter& out) {
  for (std::size_t i = 0; i < header.size(); ++i) out.Cell(header.cell(i));
  out.Cell("h");
  out.EndRow();
}

RowOutcome WriteSectionRow(const SectionColumns& columns, const CsvRow& row, CsvWriter& out, std::string& problem) {
  if (row.blank()) {
    out.EndRow();
    return RowOutcome::kBlank;
  }

  auto copyUnchanged = [&](bool withEmptyH) {
    for (std::size_t i = 0; i < row.size(); ++i) out.Cell(row.cell(i));
    if (withEmptyH) out.Cell({});
    out.EndRow();
    return RowOutcome::kRefused;
  };

  if (row.size() != columns.count) {
    problem = "the record has " + std::to_string(row.size()) + " cells, the header " +
              std::to_string(columns.count) + "; copied unchanged";
    return copyUnchanged(false);
  }

  const std::array<std::size_t, 4>& at = columns.input;
  std::array<double, 4> value{};
  problem.clear();
  for (std::size_t k = 0; k < at.size(); ++k) {
    const std::string_view text = row.cell(at[k]);
    const std::optional<double> parsed = ParseFieldNumber(text);
    if (parsed) {
      value[k] = *parsed;
      continue;
    }
    problem += problem.empty() ? "not a number: " : ", ";
    problem += "column ";
    problem += kInputs[k].name;
    problem += ' ';
    problem += Quoted(text);
  }
  if (!problem.empty()) return copyUnchanged(true);

  const double L = value[0], n = value[1], Q = value[3];
  // The diameter is held in single precision, as the calculator's field holds it.
  const float D = static_cast<float>(value[2]);
  const std::array<double, 4> shown = {L, n, static_cast<double>(D), Q};
  // A cell already in the written form stands for itself; only the others are formatted.
  std::array<FieldText, 4> formatted;
  std::array<std::string_view, 4> texts;
  for (std::size_t k = 0; k < at.size(); ++k) {
    texts[k] = row.cell(at[k]);
    if (IsWrittenFieldText(texts[k], FieldPrecision(kInputs[k].kind))) continue;
    // A short text in another spelling is written from its own digits.
    if (std::optional<FieldText> written = ShortFieldTextWrittenForm(texts[k], kInputs[k].kind)) formatted[k] = *written;
    else formatted[k] = FormatFieldNumber(shown[k], FieldPrecision(kInputs[k].kind));
    texts[k] = formatted[k].view();
  }
  const FieldText h = FormatFieldNumber(ComputePressureDrop(L, n, D, Q), kDoubleFieldPrecision);

  // Field texts never need quotes; only the other cells are looked at.
  for (std::size_t i = 0; i < row.size(); ++i) {
    const auto k = static_cast<std::size_t>(std::find(at.begin(), at.end(), i) - at.begin());
    if (k < at.size()) out.PlainCell(texts[k]);
    else out.Cell(row.cell(i));
  }
  out.PlainCell(h.view());
  out.EndRow();
  return RowOutcome::kComputed;
}
