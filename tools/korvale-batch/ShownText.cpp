#include "tools/korvale-batch/ShownText.h"

#include "base/Utf8.h"

#include <algorithm>

std::string ShownText(std::string_view text, char quote) {
  constexpr std::size_t kShown = 40;
  const bool utf8 = IsWellFormedUtf8(text);
  // Cut before a character, never inside one: the diagnostic is UTF-8.
  std::size_t end = std::min(text.size(), kShown);
  if (utf8)
    while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  std::string shown(1, quote);
  for (std::size_t i = 0; i < end; ++i) {
    const char c = text[i];
    const auto byte = static_cast<unsigned char>(c);
    // The byte order mark shows nothing where it stands.
    if (utf8 && text.substr(i, 3) == "\xEF\xBB\xBF") {
      shown += "\\uFEFF";
      i += 2;
      continue;
    }
    if (c == '\n') shown += "\\n";
    else if (c == '\r') shown += "\\r";
    else if (c == '\t') shown += "\\t";
    else if (byte < 0x20 || (byte >= 0x80 && !utf8)) shown += '?';
    else shown += c;
  }
  if (text.size() > end) shown += "...";
  shown += quote;
  return shown;
}
