#pragma once

#include "platform/ProfileStore.h"

// The profile on Linux: one settings file a program,
// $XDG_CONFIG_HOME/<program>/<program>.ini ($HOME/.config without the
// variable), written by Qt's settings in their INI form, UTF-8. The registry
// key names nothing here: a desktop user's settings are the user's own.
class QtProfile final : public ProfileStore {
public:
  std::optional<std::string> ReadString(const ProfileOwner& owner, std::string_view section,
                                        std::string_view entry) override;
  bool WriteString(const ProfileOwner& owner, std::string_view section, std::string_view entry,
                   std::optional<std::string_view> value) override;
};
