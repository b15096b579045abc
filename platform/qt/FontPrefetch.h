// The Song face of the dialog templates, and reading its font file ahead.

#pragma once

#include <array>

// The families that stand for the templates' Song face, best first.
inline constexpr std::array<const char*, 3> kSongFamilies{"AR PL UMing CN", "Noto Serif CJK SC", "Noto Sans CJK SC"};

// Asks the page cache to read the font files of the first installed family of
// kSongFamilies, as fontconfig lists them; returns at once, the reads go on in
// the background. Needs fontconfig initialised.
void PrefetchSongFontFiles();
