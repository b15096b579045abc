#include "AddedColumns.h"

#include "ShownText.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr std::array<AddedColumn, 7> kAll = {
    AddedColumn::kVelocity,      AddedColumn::kGradient,     AddedColumn::kStandardSize, AddedColumn::kInnerDiameter,
    AddedColumn::kSizeHeadLoss, AddedColumn::kSizeVelocity, AddedColumn::kPipe};

std::optional<AddedColumn> AddedColumnNamed(std::string_view name) {
  for (const AddedColumn column : kAll)
    if (AddedColumnName(column) == name) return column;
  return std::nullopt;
}

}  // namespace

std::string_view AddedColumnName(AddedColumn column) {
  switch (column) {
    case AddedColumn::kVelocity: return "v";
    case AddedColumn::kGradient: return "i";
    case AddedColumn::kStandardSize: return "dn";
    case AddedColumn::kInnerDiameter: return "dj";
    case AddedColumn::kSizeHeadLoss: return "hdn";
    case AddedColumn::kSizeVelocity: return "vdn";
    case AddedColumn::kPipe: return "pipe";
  }
  return "?";
}

bool ParseAddedColumns(std::string_view list, std::vector<AddedColumn>& columns, std::string& problem) {
  const std::string expected = "; it takes v, i, dn, dj, hdn, vdn and pipe, separated by commas";
  if (list.empty()) {
    problem = "--add has an empty list" + expected;
    return false;
  }
  for (;;) {
    const std::size_t comma = list.find(',');
    const std::string_view name = list.substr(0, comma);
    const std::optional<AddedColumn> column = AddedColumnNamed(name);
    if (!column) {
      problem = name.empty() ? "--add has an empty name in its list" + expected
                             : "--add does not know the column " + ShownText(name, '\'') + expected;
      return false;
    }
    if (std::find(columns.begin(), columns.end(), *column) != columns.end()) {
      problem = "--add names " + std::string(name) + " twice";
      return false;
    }
    columns.push_back(*column);
    if (comma == std::string_view::npos) return true;
    list.remove_prefix(comma + 1);
  }
}
