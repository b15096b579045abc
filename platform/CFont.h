#pragma once

#include "platform/Types.h"

#include <string>
#include <string_view>

// Font weights.
PLATFORM_SYSTEM_CONSTANT(int, FW_NORMAL, 400);
PLATFORM_SYSTEM_CONSTANT(int, FW_BOLD, 700);

// A font as drawing takes it: a face, a height and a weight. A value, as CPen
// is: nothing to create on the system or release. A context draws in its own
// font until a CFont is selected.
class CFont {
public:
  CFont() = default;
  // `nHeight`: the character height (the em) in the context's units, as a
  // negative height asks of the system; `faceName` in UTF-8, as templates name
  // faces ("宋体" is the dialogs' Song face on every host).
  CFont(int nHeight, int nWeight, std::string_view faceName)
      : m_height(nHeight), m_weight(nWeight), m_faceName(faceName) {}

  int Height() const { return m_height; }
  int Weight() const { return m_weight; }
  const std::string& FaceName() const { return m_faceName; }

  bool operator==(const CFont&) const = default;

private:
  int m_height = 0;
  int m_weight = FW_NORMAL;
  std::string m_faceName;
};
