#pragma once

#include "calc/FormulaSolvers.h"
#include "calc/PipeSeries.h"
#include "calc/VelocityLimit.h"
#include "form/CalculatorQuantity.h"
#include "tools/korvale-batch/AddedColumns.h"
#include "tools/korvale-batch/CsvReader.h"
#include "tools/korvale-batch/CsvWriter.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

inline constexpr std::size_t kQuantityCount = kQuantityFields.size();

// What the header says about the table: the quantity that is computed (the one
// of L, n, D, Q and h it does not name), where the other four sit, and the
// columns appended after the computed one.
struct SectionColumns {
  Quantity unknown = Quantity::kHeadLoss;
  std::array<std::size_t, kQuantityCount> at{};  // the column of each named quantity
  // For each cell of a record: the quantity it holds, or kNotAQuantity.
  static constexpr unsigned char kNotAQuantity = 0xFF;
  std::vector<unsigned char> quantityOf;
  std::vector<AddedColumn> added;
  std::size_t count = 0;  // cells in the header
  // The series dn and the size's columns choose from (null: the nominal one), and the velocity rule.
  const PipeSeries* series = nullptr;
  VelocityLimit velocity;
  FormulaChoice choice;  // the formula the rows are computed by
  // The columns' names: L, D, Q, h, and the formula's coefficient (n, C or e) in n's place.
  std::array<std::string_view, kQuantityCount> names = QuantityNames(Formula::kKorvale);

  static std::array<std::string_view, kQuantityCount> QuantityNames(Formula formula) {
    std::array<std::string_view, kQuantityCount> names{};
    for (std::size_t k = 0; k < kQuantityCount; ++k) names[k] = kQuantityFields[k].name;
    names[static_cast<std::size_t>(Quantity::kManningN)] = InfoOf(formula).coefficientColumn;
    return names;
  }

  // The cells a record that lines up with the header gains.
  std::size_t appended() const { return 1 + added.size(); }
};

// Finds the columns named exactly L, n, D, Q and h (C or e for n as `choice`'s
// formula names its coefficient): four of them must be there,
// each once. False, with a one-line `problem`, when a name is there twice, when
// all five or fewer than four are there, or when the header already has a
// column that `added` would append.
bool FindSectionColumns(const CsvRow& header, const std::vector<AddedColumn>& added, SectionColumns& columns,
                        std::string& problem, const FormulaChoice& choice = {});

// Writes the header with the computed column and the added ones appended.
void WriteHeader(const CsvRow& header, const SectionColumns& columns, CsvWriter& out);
