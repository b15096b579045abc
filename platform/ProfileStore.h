#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whose profile: the names the application object holds. With a registry key
// (CWinApp::SetRegistryKey) the profile is the registry's, under
// HKEY_CURRENT_USER\Software\<registryKey>\<profileName>; without one it is the
// initialisation file `profileName`. Hosts that keep no registry take the
// program's file name for their own settings file.
struct ProfileOwner {
  std::string_view registryKey;  // empty for none
  std::string_view profileName;
  std::string_view exeName;
};

// Where a windowing layer keeps what a program remembers between runs: named
// entries in named sections. Texts are code page 936, as everywhere in the
// framework; a store converts them at its edge.
class ProfileStore {
public:
  virtual ~ProfileStore() = default;

  // The entry's text; none when the profile has no such entry (or cannot be read).
  virtual std::optional<std::string> ReadString(const ProfileOwner& owner, std::string_view section,
                                                std::string_view entry) = 0;
  // Sets the entry's text, or removes the entry for none; false when the
  // profile could not be written.
  virtual bool WriteString(const ProfileOwner& owner, std::string_view section, std::string_view entry,
                           std::optional<std::string_view> value) = 0;

  // A number: by default the text of its decimal digits.
  virtual std::optional<int> ReadInt(const ProfileOwner& owner, std::string_view section, std::string_view entry);
  virtual bool WriteInt(const ProfileOwner& owner, std::string_view section, std::string_view entry, int value);
};
