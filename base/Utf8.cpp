#include "base/Utf8.h"

namespace {

// The length the lead byte announces; 0 when it leads no character.
std::size_t AnnouncedLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool ContinuationsFrom1(std::string_view text, std::size_t end) {
  for (std::size_t i = 1; i < end; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return false;
  return true;
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text) {
  const std::size_t length = AnnouncedLength(static_cast<unsigned char>(text[0]));
  if (length == 0 || text.size() < length || !ContinuationsFrom1(text, length)) return 1;
  return length;
}

bool IsCutUtf8Sequence(std::string_view text) {
  if (text.empty()) return false;
  const std::size_t length = AnnouncedLength(static_cast<unsigned char>(text[0]));
  return length > text.size() && ContinuationsFrom1(text, text.size());
}

std::size_t WholeUtf8Prefix(std::string_view text) {
  // A cut character starts at most three bytes before the end.
  for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    const auto byte = static_cast<unsigned char>(text[text.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation: its lead is further back
    return IsCutUtf8Sequence(text.substr(text.size() - back)) ? text.size() - back : text.size();
  }
  return text.size();
}

bool IsWellFormedUtf8(std::string_view text) {
  Utf8Validator utf8;
  for (const char c : text)
    if (!utf8.Accept(static_cast<std::uint8_t>(c))) return false;
  return utf8.AtBoundary();
}
