#pragma once

#include <string>
#include <string_view>
#include <vector>

// Names as a diagnostic lists them: "L", "L and n", "L, n and Q" (or "or"),
// the last pair joined by the catalogue's "%s and %s" or "%s or %s".
enum class Joined { kAnd, kOr };
std::string NameList(const std::vector<std::string_view>& names, Joined joined);
