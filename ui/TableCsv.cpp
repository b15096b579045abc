#include "ui/TableCsv.h"

#include "base/Utf8.h"
#include "form/ParseFieldNumber.h"
#include "platform/Cp936.h"

#include <algorithm>
#include <optional>

const std::array<std::string_view, kTableCsvColumnCount> kTableCsvColumns = {
    "管段编号", "Q",      "管道",    "D",           "L",      "n",      "公式",        "d_j(mm)", "v(m/s)",
    "i(m/km)",  "h_f(m)", "Σh_f(m)", "局部损失(%)", "z_s(m)", "z_e(m)", "服务水头(m)", "默认公式"};

namespace {

// Where each of the file's columns stands: the table's typed columns, the
// pipe's name, the computed ones (read back as nothing: they are computed
// again), the parameters.
constexpr std::size_t kNameColumn = 2, kDiameterColumn = 3, kFirstParameterColumn = kTableColumns + 1;
constexpr std::size_t TypedColumnOf(std::size_t fileColumn) {
  switch (fileColumn) {
    case 0: return static_cast<std::size_t>(TableColumn::kSection);
    case 1: return static_cast<std::size_t>(TableColumn::kFlow);
    case 4: return static_cast<std::size_t>(TableColumn::kLength);
    case 5: return static_cast<std::size_t>(TableColumn::kManningN);
    case 6: return static_cast<std::size_t>(TableColumn::kFormula);
    default: return kTypedColumns;  // none
  }
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// One record of RFC 4180 from `at`: its cells, the bytes it spans (without
// its LF, and without a CR before that) and the lines it takes. None when a
// quote opened in it is never closed.
struct Record {
  std::vector<std::string> cells;
  std::string_view bytes;
  std::size_t lines = 1;
};

std::optional<Record> NextRecord(std::string_view text, std::size_t& at) {
  Record record;
  const std::size_t start = at;
  std::string cell;
  bool quoted = false, wasQuoted = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (quoted) {
      if (c == '"') {
        if (at + 1 < text.size() && text[at + 1] == '"') {
          cell += '"';
          ++at;
        } else {
          quoted = false;
        }
      } else {
        if (c == '\n') ++record.lines;
        cell += c;
      }
      continue;
    }
    if (c == '"' && cell.empty() && !wasQuoted) {
      quoted = wasQuoted = true;
    } else if (c == ',') {
      record.cells.push_back(std::move(cell));
      cell.clear();
      wasQuoted = false;
    } else if (c == '\n') {
      break;
    } else {
      cell += c;
    }
  }
  if (quoted) return std::nullopt;
  std::size_t end = at;
  if (end > start && text[end - 1] == '\r') {
    --end;
    if (!cell.empty() && cell.back() == '\r' && !wasQuoted) cell.pop_back();
  }
  record.cells.push_back(std::move(cell));
  record.bytes = text.substr(start, end - start);
  if (at < text.size()) ++at;  // past the LF
  return record;
}

std::string Quoted(std::string_view utf8) {
  if (utf8.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(utf8);
  std::string quoted = "\"";
  for (const char c : utf8) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace

TableFile ReadTableCsv(std::string_view bytes) {
  TableFile file;
  for (std::string& parameter : file.parameters) parameter = std::string(1, '0');
  file.parameters[static_cast<std::size_t>(RunParameter::kFormula)].clear();
  if (bytes.substr(0, kBom.size()) == kBom) bytes.remove_prefix(kBom.size());

  std::size_t at = 0, line = 1;
  // Where each column of the file goes: a typed column, a parameter, or nowhere.
  constexpr std::size_t kNowhere = static_cast<std::size_t>(-1);
  std::vector<std::size_t> columnOf;
  bool firstRecord = true;
  while (at < bytes.size()) {
    const std::size_t from = at;
    const std::optional<Record> record = NextRecord(bytes, at);
    if (!record) {
      // An unclosed quote: the rest of the file is kept as it is.
      file.kept.push_back({line, std::string(bytes.substr(from))});
      break;
    }
    const std::size_t number = line;
    line += record->lines;
    if (!IsWellFormedUtf8(record->bytes)) {
      file.kept.push_back({number, std::string(record->bytes)});
      continue;
    }
    if (!file.hasHeader) {
      // The header must name Q, D, L and n; till then a line is no record of the table.
      std::vector<std::size_t> columns(record->cells.size(), kNowhere);
      std::size_t found = 0;
      for (std::size_t c = 0; c < record->cells.size(); ++c) {
        const auto name = std::find(kTableCsvColumns.begin(), kTableCsvColumns.end(), record->cells[c]);
        if (name == kTableCsvColumns.end()) continue;
        const auto index = static_cast<std::size_t>(name - kTableCsvColumns.begin());
        if (std::find(columns.begin(), columns.end(), index) != columns.end()) continue;
        columns[c] = index;
        if (index == 1 || (index >= 3 && index <= 5)) ++found;  // Q, D, L, n
      }
      if (found == 4) {
        file.hasHeader = true;
        columnOf = std::move(columns);
      } else {
        file.kept.push_back({number, std::string(record->bytes)});
      }
      continue;
    }
    if (record->bytes.empty()) continue;  // a blank line holds no section
    if (record->cells.size() != columnOf.size()) {
      file.kept.push_back({number, std::string(record->bytes)});
      continue;
    }
    TypedRow row;
    std::string name, diameter;
    for (std::size_t c = 0; c < columnOf.size(); ++c) {
      const std::size_t index = columnOf[c];
      if (index == kNowhere) continue;
      if (index == kNameColumn) name = record->cells[c];
      else if (index == kDiameterColumn) diameter = record->cells[c];
      else if (TypedColumnOf(index) < kTypedColumns) row[TypedColumnOf(index)] = Utf8ToCp936(record->cells[c]);
      else if (index >= kFirstParameterColumn && firstRecord && !record->cells[c].empty())
        file.parameters[index - kFirstParameterColumn] = Utf8ToCp936(record->cells[c]);
    }
    // The pipe: its catalogue name where there is one, else the diameter.
    row[static_cast<std::size_t>(TableColumn::kPipe)] = Utf8ToCp936(name.empty() ? diameter : name);
    firstRecord = false;
    file.rows.push_back(std::move(row));
  }
  return file;
}

std::string WriteTableCsv(const HydraulicRun& run, const std::vector<KeptLine>& kept) {
  std::string out(kBom);
  for (std::size_t c = 0; c < kTableCsvColumns.size(); ++c) {
    if (c > 0) out += ',';
    out += kTableCsvColumns[c];
  }
  out += '\n';
  bool first = true;
  const auto parameters = [&] {
    for (std::size_t p = 0; p < kRunParameters; ++p) {
      out += ',';
      if (first) out += Quoted(Cp936ToUtf8(run.Parameter(static_cast<RunParameter>(p))));
    }
    first = false;
    out += '\n';
  };
  for (std::size_t row = 0; row < run.RowCount(); ++row) {
    const TypedRow& typed = run.Row(row);
    // A row with nothing typed holds no section.
    if (std::all_of(typed.begin(), typed.end(), [](const std::string& text) { return text.empty(); })) continue;
    const std::string& pipe = typed[static_cast<std::size_t>(TableColumn::kPipe)];
    const bool diameterTyped = ParseFieldNumber(pipe).has_value();
    for (std::size_t c = 0; c < kTableColumns; ++c) {
      if (c > 0) out += ',';
      if (c == static_cast<std::size_t>(TableColumn::kPipe)) {
        // 管道, then D: a typed diameter stands in D alone; a name in 管道,
        // with its size's bore in D (none for a name the catalogue lacks).
        out += diameterTyped ? std::string() : Quoted(Cp936ToUtf8(pipe));
        out += ',';
        out += Quoted(Cp936ToUtf8(diameterTyped                          ? pipe
                                  : run.Result(row).diameterText == pipe ? std::string()
                                                                         : run.Result(row).diameterText));
        continue;
      }
      out += Quoted(Cp936ToUtf8(run.CellText(row, c)));
    }
    parameters();
  }
  if (first) {
    // No section: the parameters still have their record.
    for (std::size_t c = 1; c <= kTableColumns; ++c) out += ',';
    parameters();
  }
  for (const KeptLine& line : kept) {
    out += line.bytes;
    out += '\n';
  }
  return out;
}
