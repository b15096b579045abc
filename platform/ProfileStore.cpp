#include "platform/ProfileStore.h"

#include <charconv>

std::optional<int> ProfileStore::ReadInt(const ProfileOwner& owner, std::string_view section, std::string_view entry) {
  const std::optional<std::string> text = ReadString(owner, section, entry);
  if (!text) return std::nullopt;
  // As an initialisation file's number is read: its leading digits, after an optional sign.
  int value = 0;
  const char* first = text->data();
  const char* last = first + text->size();
  if (first != last && *first == '+') ++first;
  const std::from_chars_result read = std::from_chars(first, last, value);
  if (read.ec != std::errc{} || read.ptr == first) return std::nullopt;
  return value;
}

bool ProfileStore::WriteInt(const ProfileOwner& owner, std::string_view section, std::string_view entry, int value) {
  return WriteString(owner, section, entry, std::to_string(value));
}
