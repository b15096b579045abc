#include "platform/memory/MemoryProfile.h"

namespace {

MemoryProfile::Key KeyOf(const ProfileOwner& owner, std::string_view section, std::string_view entry) {
  return {std::string(owner.registryKey), std::string(owner.profileName), std::string(section), std::string(entry)};
}

}  // namespace

std::optional<std::string> MemoryProfile::ReadString(const ProfileOwner& owner, std::string_view section,
                                                     std::string_view entry) {
  const auto found = entries.find(KeyOf(owner, section, entry));
  if (found == entries.end()) return std::nullopt;
  return found->second;
}

bool MemoryProfile::WriteString(const ProfileOwner& owner, std::string_view section, std::string_view entry,
                                std::optional<std::string_view> value) {
  if (writesFail) return false;
  if (value) entries[KeyOf(owner, section, entry)] = std::string(*value);
  else entries.erase(KeyOf(owner, section, entry));
  return true;
}
