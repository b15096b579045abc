#include "calc/MessagePattern.h"

#include <iterator>

namespace {

// Where the placeholder at `pattern[i]` (a '%') ends, and which value it takes
// (`next` for a plain %s); 0 when it is none.
std::size_t PlaceholderEnd(std::string_view pattern, std::size_t i, std::size_t& next, std::size_t& which) {
  std::size_t at = i + 1, index = 0;
  while (at < pattern.size() && pattern[at] >= '0' && pattern[at] <= '9')
    index = index * 10 + static_cast<std::size_t>(pattern[at++] - '0');
  if (at > i + 1 && at + 1 < pattern.size() && pattern[at] == '$' && pattern[at + 1] == 's' && index > 0) {
    which = index - 1;
    return at + 2;
  }
  if (at == i + 1 && at < pattern.size() && pattern[at] == 's') {
    which = next++;
    return at + 1;
  }
  return 0;
}

template <typename Values>
void AppendFilled(std::string& text, std::string_view pattern, const Values& values) {
  std::size_t next = 0;  // the value a plain %s takes
  std::size_t copied = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%' || i + 1 == pattern.size()) continue;
    if (pattern[i + 1] == '%') {
      text.append(pattern.substr(copied, i + 1 - copied));
      copied = ++i + 1;
      continue;
    }
    std::size_t which = 0;
    const std::size_t end = PlaceholderEnd(pattern, i, next, which);
    if (end == 0) continue;
    text.append(pattern.substr(copied, i - copied));
    if (which < values.size()) text.append(std::data(values)[which]);
    copied = end;
    i = end - 1;
  }
  text.append(pattern.substr(copied));
}

}  // namespace

void AppendFilledText(std::string& text, std::string_view pattern, std::initializer_list<std::string_view> values) {
  AppendFilled(text, pattern, values);
}

std::string FilledText(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  AppendFilled(text, pattern, values);
  return text;
}

std::string FilledText(std::string_view pattern, std::span<const std::string> values) {
  std::string text;
  AppendFilled(text, pattern, values);
  return text;
}

void FillAround(std::string& text, std::string_view pattern) {
  std::size_t next = 0, which = 0;
  for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
    if (pattern[i] != '%') continue;
    if (pattern[i + 1] == '%') {
      ++i;
      continue;
    }
    const std::size_t end = PlaceholderEnd(pattern, i, next, which);
    if (end == 0) continue;
    // The parts around the placeholder, "%%" made one percent sign.
    const std::string_view before = pattern.substr(0, i), after = pattern.substr(end);
    if (before.find('%') == std::string_view::npos) text.insert(0, before);
    else text.insert(0, FilledText(before, {}));
    AppendFilledText(text, after, {});
    return;
  }
  text = FilledText(pattern, {});  // no placeholder: the pattern alone
}
