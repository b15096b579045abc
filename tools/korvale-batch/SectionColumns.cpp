#include "tools/korvale-batch/SectionColumns.h"

#include "tools/korvale-batch/ShownText.h"

#include <algorithm>
#include <string_view>
#include <utility>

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

// Why a cell that would name a quantity is not that name: what is around or in it.
enum class NearMiss { kNone, kSpaces, kByteOrderMark, kNul };

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The quantity's name the cell would be without spaces and tabs around it, a
// byte order mark before it and NUL bytes in it, and which of those it has.
NearMiss NearMissOf(std::string_view cell, std::string_view& name) {
  NearMiss why = NearMiss::kNone;
  std::string_view rest = cell;
  while (rest.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    rest.remove_prefix(kByteOrderMark.size());
    why = NearMiss::kByteOrderMark;
  }
  std::string kept;
  for (const char c : rest) {
    if (c == '\0') {
      if (why == NearMiss::kNone) why = NearMiss::kNul;
      continue;
    }
    kept += c;
  }
  const std::size_t begin = kept.find_first_not_of(" \t");
  const std::size_t end = kept.find_last_not_of(" \t");
  const std::string trimmed = begin == std::string::npos ? std::string() : kept.substr(begin, end + 1 - begin);
  if (trimmed.size() != kept.size() && why == NearMiss::kNone) why = NearMiss::kSpaces;
  name = {};
  if (why == NearMiss::kNone) return why;
  for (const auto& field : kQuantityFields)
    if (trimmed == field.name) name = field.name;
  return name.empty() ? NearMiss::kNone : why;
}

// Why the cells that would name a missing quantity but for what is around or
// in them do not: "; \" n\" and \" D\" are not names: ...", or nothing.
std::string NearMissNames(const std::array<std::string_view, kQuantityCount>& cells,
                          const std::array<NearMiss, kQuantityCount>& why) {
  static constexpr std::pair<NearMiss, const char*> kReasons[] = {
      {NearMiss::kSpaces, "a name has no spaces around it"},
      {NearMiss::kByteOrderMark,
       "a name has no byte order mark (U+FEFF) before it: the file starts with one too many"},
      {NearMiss::kNul, "a name has no NUL bytes in it (UTF-16 has one in every ASCII letter; save the file as UTF-8)"},
  };
  std::string text;
  for (const auto& [reason, words] : kReasons) {
    std::vector<std::string> shown;
    for (std::size_t k = 0; k < kQuantityCount; ++k)
      if (!cells[k].empty() && why[k] == reason) shown.push_back(ShownText(cells[k]));
    if (shown.empty()) continue;
    std::vector<std::string_view> views(shown.begin(), shown.end());
    text += "; " + Listed(views, " and ") + (shown.size() == 1 ? " is not a name: " : " are not names: ") + words;
  }
  return text;
}

// A header of one cell that holds the names separated by something else.
std::string OneCellHint(const CsvRow& header) {
  if (header.size() != 1) return {};
  std::string hint;
  header.ForEachCell([&](std::string_view cell) {
    const char* separator = cell.find(';') != std::string_view::npos    ? "semicolons"
                            : cell.find('\t') != std::string_view::npos ? "tabs"
                                                                        : nullptr;
    if (separator != nullptr)
      hint = "; the header is one cell, " + ShownText(cell) + ": cells are separated by commas, not " + separator;
  });
  return hint;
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
  std::array<std::string_view, kQuantityCount> spaced{};  // the first near miss of each quantity
  std::array<NearMiss, kQuantityCount> why{};
  std::size_t i = 0;
  header.ForEachCell([&](std::string_view name) {
    const std::size_t at = i++;
    if (refused) return;
    std::string_view nearName;
    if (const NearMiss miss = NearMissOf(name, nearName); miss != NearMiss::kNone)
      for (std::size_t k = 0; k < kQuantityCount; ++k)
        if (nearName == names[k] && spaced[k].empty()) {
          spaced[k] = name;
          why[k] = miss;
        }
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
        "the header names none of " + all + "; four of them are needed to compute the fifth" +
              NearMissNames(spaced, why) + OneCellHint(header);
    return false;
  }
  if (named.size() + 1 < kQuantityCount) {
    constexpr const char* kCounts[] = {"", "one", "two", "three"};
    problem = "the header names only " + Listed(named, " and ") + "; four of " + all +
              " are needed to compute the fifth (add " + kCounts[missing.size() - 1] + " of " +
              Listed(missing, " or ") + ")" + NearMissNames(spaced, why);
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
