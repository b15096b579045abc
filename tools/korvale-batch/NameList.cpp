#include "tools/korvale-batch/NameList.h"

#include "base/Translation.h"
#include "calc/MessagePattern.h"

std::string NameList(const std::vector<std::string_view>& names, Joined joined) {
  if (names.empty()) return {};
  // TRANSLATORS: between the items of a list, "L, n" of "L, n and D", "column L 'x', column n 'y'".
  const std::string_view separator = Translated(", ");
  std::string front;
  for (std::size_t i = 0; i + 1 < names.size(); ++i) {
    if (i > 0) front += separator;
    front += names[i];
  }
  if (names.size() == 1) return std::string(names.back());
  // TRANSLATORS: the last two names of a list, "L, n and D" or "L, n or D".
  return FilledText(joined == Joined::kAnd ? Translated("%s and %s") : Translated("%s or %s"), {front, names.back()});
}
