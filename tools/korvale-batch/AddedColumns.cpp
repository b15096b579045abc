#include "tools/korvale-batch/AddedColumns.h"

#include "base/Translation.h"
#include "calc/MessagePattern.h"

#include "tools/korvale-batch/ShownText.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr std::array<AddedColumn, 7> kAll = {
    AddedColumn::kVelocity,     AddedColumn::kGradient,     AddedColumn::kStandardSize, AddedColumn::kInnerDiameter,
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
  if (list.empty()) {
    problem = Translated("--add has an empty list; it takes v, i, dn, dj, hdn, vdn and pipe, separated by commas");
    return false;
  }
  for (;;) {
    const std::size_t comma = list.find(',');
    const std::string_view name = list.substr(0, comma);
    const std::optional<AddedColumn> column = AddedColumnNamed(name);
    if (!column) {
      problem = name.empty() ? std::string(Translated("--add has an empty name in its list; it takes v, i, dn, dj, "
                                                      "hdn, vdn and pipe, separated by commas"))
                             : FilledText(Translated("--add does not know the column %s; it takes v, i, dn, dj, hdn, "
                                                     "vdn and pipe, separated by commas"),
                                          {ShownText(name, '\'')});
      return false;
    }
    if (std::find(columns.begin(), columns.end(), *column) != columns.end()) {
      problem = FilledText(Translated("--add names %s twice"), {name});
      return false;
    }
    columns.push_back(*column);
    if (comma == std::string_view::npos) return true;
    list.remove_prefix(comma + 1);
  }
}
