#include "SectionColumns.h"

#include "ShownText.h"

#include <algorithm>

namespace {

// "L", "L and n", "L, n and Q".
std::string Listed(const std::vector<std::string_view>& names, const char* last) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? last : ", ";
    text += names[i];
  }
  return text;
}

// The cell without the spaces and tabs around it.
std::string_view Trimmed(std::string_view cell) {
  const std::size_t begin = cell.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  return cell.substr(begin, cell.find_last_not_of(" \t") + 1 - begin);
}

// Why the cells that would name a missing quantity but for their spaces do not:
// "; \" n\" and \" D\" are not names: ...", or nothing.
std::string SpacedNames(const std::array<std::string_view, kQuantityCount>& spaced) {
  std::vector<std::string> shown;
  for (const std::string_view cell : spaced)
    if (!cell.empty()) shown.push_back(ShownText(cell));
  if (shown.empty()) return {};
  std::vector<std::string_view> views(shown.begin(), shown.end());
  return "; " + Listed(views, " and ") + (shown.size() == 1 ? " is not a name" : " are not names") +
         ": a name has no spaces around it";
}

}  // namespace

bool FindSectionColumns(const CsvRow& header, const std::vector<AddedColumn>& added, SectionColumns& columns,
                        std::string& problem, const FormulaChoice& choice) {
  std::array<bool, kQuantityCount> found{};
  columns.count = header.size();
  columns.quantityOf.assign(header.size(), SectionColumns::kNotAQuantity);
  columns.choice = choice;
  columns.names = SectionColumns::QuantityNames(choice.formula);
  const auto& names = columns.names;
  if (header.blank()) {
    problem = "the first line is empty: the header, naming four of " +
              Listed(std::vector<std::string_view>(names.begin(), names.end()), " and ") + ", must be the first line";
    return false;
  }
  bool refused = false;
  std::array<std::string_view, kQuantityCount> spaced{};  // the first such cell for each quantity
  std::size_t i = 0;
  header.ForEachCell([&](std::string_view name) {
    const std::size_t at = i++;
    if (refused) return;
    if (const std::string_view trimmed = Trimmed(name); trimmed.size() != name.size())
      for (std::size_t k = 0; k < kQuantityCount; ++k)
        if (trimmed == names[k] && spaced[k].empty()) spaced[k] = name;
    for (const AddedColumn column : added) {
      if (name != AddedColumnName(column)) continue;
      problem = "the header already has a column " + std::string(name) + "; remove or rename it, or leave " +
                std::string(name) + " out of --add";
      refused = true;
      return;
    }
    for (std::size_t k = 0; k < kQuantityCount; ++k) {
      if (name != names[k]) continue;
      if (found[k]) {
        problem = "the header names column " + std::string(name) + " twice";
        refused = true;
        return;
      }
      found[k] = true;
      columns.at[k] = at;
      columns.quantityOf[at] = static_cast<unsigned char>(k);
    }
  });
  if (refused) return false;

  std::vector<std::string_view> named, missing, quantities;
  for (std::size_t k = 0; k < kQuantityCount; ++k) {
    (found[k] ? named : missing).push_back(names[k]);
    quantities.push_back(names[k]);
    if (found[k]) spaced[k] = {};  // another column, beside the quantity's own
  }
  const std::string all = Listed(quantities, " and ");
  if (named.size() == kQuantityCount) {
    problem = "the header names all five of " + all + "; name four to compute the fifth (remove or rename one)";
    return false;
  }
  if (named.empty()) {
    problem =
        "the header names none of " + all + "; four of them are needed to compute the fifth" + SpacedNames(spaced);
    return false;
  }
  if (named.size() + 1 < kQuantityCount) {
    constexpr const char* kCounts[] = {"", "one", "two", "three"};
    problem = "the header names only " + Listed(named, " and ") + "; four of " + all +
              " are needed to compute the fifth (add " + kCounts[missing.size() - 1] + " of " +
              Listed(missing, " or ") + ")" + SpacedNames(spaced);
    return false;
  }
  columns.unknown = static_cast<Quantity>(std::find(found.begin(), found.end(), false) - found.begin());
  columns.added = added;
  return true;
}

void WriteHeader(const CsvRow& header, const SectionColumns& columns, CsvWriter& out) {
  header.ForEachCell([&](std::string_view cell) { out.Cell(cell); });
  out.Cell(columns.names[static_cast<std::size_t>(columns.unknown)]);
  for (const AddedColumn column : columns.added) out.Cell(AddedColumnName(column));
  out.EndRow();
}
