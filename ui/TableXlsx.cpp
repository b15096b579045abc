#include "ui/TableXlsx.h"

#include "form/ParseFieldNumber.h"
#include "platform/Cp936.h"
#include "res/TableIds.h"
#include "ui/LoadedString.h"

#include <xlsxwriter.h>

#include <map>
#include <optional>
#include <vector>

bool TableXlsxAvailable() { return true; }

std::string ShownDigitsFormat(std::string_view shown) {
  if (!ParseFieldNumber(shown)) return {};
  const std::size_t exponent = shown.find_first_of("eE");
  const std::string_view mantissa = shown.substr(0, exponent);
  const std::size_t point = mantissa.find('.');
  const std::size_t decimals = point == std::string_view::npos ? 0 : mantissa.size() - point - 1;
  std::string format = decimals == 0 ? "0" : "0." + std::string(decimals, '0');
  if (exponent != std::string_view::npos) format += "E+00";
  return format;
}

namespace {

// A workbook open for writing, closed (and so written) by Close.
class Workbook {
public:
  explicit Workbook(const std::string& path) : m_book(workbook_new(path.c_str())) {}
  ~Workbook() {
    if (m_book != nullptr) workbook_close(m_book);
  }
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  lxw_workbook* Get() const { return m_book; }
  lxw_error Close() {
    lxw_workbook* book = m_book;
    m_book = nullptr;
    return workbook_close(book);
  }
  // One format for each number form, made once.
  lxw_format* NumberFormat(const std::string& pattern) {
    auto [at, made] = m_formats.try_emplace(pattern, nullptr);
    if (made) {
      at->second = workbook_add_format(m_book);
      format_set_num_format(at->second, pattern.c_str());
    }
    return at->second;
  }

private:
  lxw_workbook* m_book;
  std::map<std::string, lxw_format*> m_formats;
};

}  // namespace

bool WriteTableXlsx(const HydraulicTable& table, std::string_view utf8Path, std::string& problem) {
  Workbook book{std::string(utf8Path)};
  if (book.Get() == nullptr) {
    problem = "cannot create the workbook";
    return false;
  }
  lxw_worksheet* sheet = workbook_add_worksheet(book.Get(), nullptr);
  lxw_format* bold = workbook_add_format(book.Get());
  format_set_bold(bold);

  // A cell: a number where the text is one the calculator reads, else the text.
  const auto cell = [&](lxw_row_t row, lxw_col_t column, const std::string& cp936) {
    if (cp936.empty()) return;
    const std::string format = ShownDigitsFormat(cp936);
    if (const std::optional<double> value = ParseFieldNumber(cp936); value && !format.empty())
      worksheet_write_number(sheet, row, column, *value, book.NumberFormat(format));
    else worksheet_write_string(sheet, row, column, Cp936ToUtf8(cp936).c_str(), nullptr);
  };

  const UINT headings[] = {IDS_TABLE_COLUMN_SECTION,  IDS_TABLE_COLUMN_FLOW,        IDS_TABLE_COLUMN_DIAMETER,
                           IDS_TABLE_COLUMN_LENGTH,   IDS_TABLE_COLUMN_MANNING_N,   IDS_TABLE_COLUMN_FORMULA,
                           IDS_TABLE_COLUMN_BORE,     IDS_TABLE_COLUMN_VELOCITY,    IDS_TABLE_COLUMN_GRADIENT,
                           IDS_TABLE_COLUMN_FRICTION, IDS_TABLE_COLUMN_FRICTION_SUM};
  lxw_col_t column = 0;
  for (const UINT heading : headings)
    worksheet_write_string(sheet, 0, column++, Cp936ToUtf8(LoadedString(heading)).c_str(), bold);
  worksheet_set_column(sheet, 0, 5, 12, nullptr);
  worksheet_set_column(sheet, 6, 10, 18, nullptr);

  lxw_row_t row = 1;
  for (const HydraulicTableRow& section : table.rows) {
    worksheet_write_string(sheet, row, 0, Cp936ToUtf8(section.section).c_str(), nullptr);
    const std::string* numbers[] = {&section.flow,         &section.pipe,       &section.length,   &section.manningN,
                                    &section.formula,      &section.bore,       &section.velocity, &section.gradient,
                                    &section.frictionLoss, &section.frictionSum};
    column = 1;
    for (const std::string* text : numbers) cell(row, column++, *text);
    ++row;
  }

  // The totals under the rows, a label and its figure each.
  ++row;
  // clang-format off
  const std::pair<const char*, const std::string*> totals[] = {
      {"沿程水头损失合计（m）", &table.totals.frictionSum}, {"局部损失占比（%）", &table.totals.localShare},
      {"局部水头损失（m）", &table.totals.localLoss},       {"总水头损失（m）", &table.totals.totalLoss},
      {"起点标高（m）", &table.totals.sourceLevel},         {"终点标高（m）", &table.totals.endLevel},
      {"终点所需服务水头（m）", &table.totals.residualHead}, {"起点所需水头H（m）", &table.totals.sourceHead},
      {"默认公式", &table.totals.formula},
  };
  // clang-format on
  for (const auto& [label, value] : totals) {
    worksheet_write_string(sheet, row, 0, label, bold);
    cell(row, 3, *value);
    ++row;
  }

  if (const lxw_error error = book.Close(); error != LXW_NO_ERROR) {
    problem = lxw_strerror(error);
    return false;
  }
  return true;
}
