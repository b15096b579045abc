#include "base/FilledText.h"

std::string FilledText(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  text.reserve(pattern.size() + 32);
  std::size_t next = 0;  // the value a plain %s takes
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c != '%' || i + 1 == pattern.size()) {
      text += c;
      continue;
    }
    if (pattern[i + 1] == '%') {
      text += '%';
      ++i;
      continue;
    }
    // "%s" or "%N$s".
    std::size_t at = i + 1, index = 0;
    while (at < pattern.size() && pattern[at] >= '0' && pattern[at] <= '9')
      index = index * 10 + static_cast<std::size_t>(pattern[at++] - '0');
    const bool positional = at > i + 1 && at + 1 < pattern.size() && pattern[at] == '$' && pattern[at + 1] == 's';
    const bool plain = at == i + 1 && pattern[at] == 's';
    if (!positional && !plain) {
      text += c;
      continue;
    }
    const std::size_t which = positional ? index - 1 : next++;
    if (which < values.size()) text += values.begin()[which];
    i = positional ? at + 1 : at;
  }
  return text;
}
