#pragma once

#include "platform/ProfileStore.h"

// The profile on Windows: with a registry key, the values of
// HKEY_CURRENT_USER\Software\<registry key>\<profile name>\<section> (texts as
// REG_SZ, numbers as REG_DWORD); without one, the initialisation file named
// by the profile name, through the system's profile functions.
class Win32Profile final : public ProfileStore {
public:
  std::optional<std::string> ReadString(const ProfileOwner& owner, std::string_view section,
                                        std::string_view entry) override;
  bool WriteString(const ProfileOwner& owner, std::string_view section, std::string_view entry,
                   std::optional<std::string_view> value) override;
  std::optional<int> ReadInt(const ProfileOwner& owner, std::string_view section, std::string_view entry) override;
  bool WriteInt(const ProfileOwner& owner, std::string_view section, std::string_view entry, int value) override;
};
