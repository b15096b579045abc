#include "tools/korvale-batch/SectionColumns.h"

#include "base/Translation.h"
#include "calc/MessagePattern.h"
#include "tools/korvale-batch/NameList.h"

#include "tools/korvale-batch/ShownText.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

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
      {NearMiss::kSpaces, TextToTranslate("a name has no spaces around it")},
      {NearMiss::kByteOrderMark,
       TextToTranslate("a name has no byte order mark (U+FEFF) before it: the file starts with one too many")},
      {NearMiss::kNul, TextToTranslate("a name has no NUL bytes in it (UTF-16 has one in every ASCII letter; save the "
                                       "file as UTF-8)")},
  };
  std::string text;
  for (const auto& [reason, words] : kReasons) {
    std::vector<std::string> shown;
    for (std::size_t k = 0; k < kQuantityCount; ++k)
      if (!cells[k].empty() && why[k] == reason) shown.push_back(ShownText(cells[k]));
    if (shown.empty()) continue;
    std::vector<std::string_view> views(shown.begin(), shown.end());
    text += FilledText(shown.size() == 1 ? Translated("; %s is not a name: %s") : Translated("; %s are not names: %s"),
                       {NameList(views, Joined::kAnd), Translated(words)});
  }
  return text;
}

// A header of one cell that holds the names separated by something else.
std::string OneCellHint(const CsvRow& header) {
  if (header.size() != 1) return {};
  std::string hint;
  header.ForEachCell([&](std::string_view cell) {
    const char* pattern =
        cell.find(';') != std::string_view::npos
            ? Translated("; the header is one cell, %s: cells are separated by commas, not semicolons")
        : cell.find('\t') != std::string_view::npos
            ? Translated("; the header is one cell, %s: cells are separated by commas, not tabs")
            : nullptr;
    if (pattern != nullptr) hint = FilledText(pattern, {ShownText(cell)});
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
    problem = FilledText(Translated("the first line is empty: the header, naming four of %s, must be the first line"),
                         {NameList(std::vector<std::string_view>(names.begin(), names.end()), Joined::kAnd)});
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
      problem = FilledText(Translated("the header already has a column %1$s; remove or rename it, or leave %1$s out "
                                      "of --add"),
                           {name});
      refused = true;
      return;
    }
    for (std::size_t k = 0; k < kQuantityCount; ++k) {
      if (name != names[k]) continue;
      if (found[k]) {
        problem = FilledText(Translated("the header names column %s twice"), {name});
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
  const std::string all = NameList(quantities, Joined::kAnd);
  if (named.size() == kQuantityCount) {
    problem = FilledText(Translated("the header names all five of %s; name four to compute the fifth (remove or "
                                    "rename one)"),
                         {all});
    return false;
  }
  if (named.empty()) {
    problem =
        FilledText(Translated("the header names none of %s; four of them are needed to compute the fifth"), {all}) +
        NearMissNames(spaced, why) + OneCellHint(header);
    return false;
  }
  if (named.size() + 1 < kQuantityCount) {
    // One pattern for each count of names to add, so that each reads whole.
    constexpr const char* kPatterns[] = {
        "",
        TextToTranslate("the header names only %s; four of %s are needed to compute the fifth (add one of %s)"),
        TextToTranslate("the header names only %s; four of %s are needed to compute the fifth (add two of %s)"),
        TextToTranslate("the header names only %s; four of %s are needed to compute the fifth (add three of %s)"),
    };
    problem = FilledText(Translated(kPatterns[missing.size() - 1]),
                         {NameList(named, Joined::kAnd), all, NameList(missing, Joined::kOr)}) +
              NearMissNames(spaced, why);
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
