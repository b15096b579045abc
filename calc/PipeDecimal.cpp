#include "calc/PipeDecimal.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::int64_t> PipeDecimalTenThousandths(std::string_view text) {
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (whole.empty() || whole.size() > 9) return std::nullopt;
  if (point != std::string_view::npos && (fraction.empty() || fraction.size() > 4)) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : whole) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  std::size_t places = 0;
  for (const char c : fraction) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
    ++places;
  }
  for (; places < 4; ++places) value *= 10;
  return value;
}

std::string PipeDecimalText(std::int64_t tenThousandths) {
  std::string text = std::to_string(tenThousandths / 10000);
  std::string fraction = std::to_string(tenThousandths % 10000);
  fraction.insert(0, 4 - fraction.size(), '0');
  while (fraction.size() > 1 && fraction.back() == '0') fraction.pop_back();
  return text + '.' + fraction;
}

std::string MillimetresAsMetresText(std::string_view text) {
  const std::size_t point = text.find('.');
  std::string whole(text.substr(0, point));
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (whole.size() < 4) whole.insert(0, 4 - whole.size(), '0');
  std::string metres = whole.substr(0, whole.size() - 3);
  metres += '.';
  metres += whole.substr(whole.size() - 3);
  metres += fraction;
  return metres;
}
