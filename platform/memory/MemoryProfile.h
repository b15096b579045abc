#pragma once

#include "platform/ProfileStore.h"

#include <map>
#include <string>
#include <tuple>

// A profile held in memory for tests: each owner's sections and entries, and
// a switch that makes every write fail as a full disk or a locked key would.
class MemoryProfile final : public ProfileStore {
public:
  // registry key, profile name, section, entry
  using Key = std::tuple<std::string, std::string, std::string, std::string>;

  std::optional<std::string> ReadString(const ProfileOwner& owner, std::string_view section,
                                        std::string_view entry) override;
  bool WriteString(const ProfileOwner& owner, std::string_view section, std::string_view entry,
                   std::optional<std::string_view> value) override;

  std::map<Key, std::string> entries;
  bool writesFail = false;
};
