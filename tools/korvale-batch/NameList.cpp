#include "tools/korvale-batch/NameList.h"

#include "base/FilledText.h"
#include "base/Translation.h"

std::string NameList(const std::vector<std::string_view>& names, Joined joined) {
  if (names.empty()) return {};
  std::string front;
  for (std::size_t i = 0; i + 1 < names.size(); ++i) {
    if (i > 0) front += ", ";
    front += names[i];
  }
  if (names.size() == 1) return std::string(names.back());
  return FilledText(joined == Joined::kAnd ? Translated("%s and %s") : Translated("%s or %s"), {front, names.back()});
}
