#include "platform/Resources.h"

#include <algorithm>

const StringResource* FindStringResource(UINT id) {
  const auto strings = ProgramResources().strings;
  const auto it = std::lower_bound(strings.begin(), strings.end(), id,
                                   [](const StringResource& s, UINT wanted) { return s.id < wanted; });
  return it != strings.end() && it->id == id ? &*it : nullptr;
}

const DialogTemplate* FindDialogTemplate(UINT id) {
  for (const DialogTemplate& dialog : ProgramResources().dialogs)
    if (dialog.id == id) return &dialog;
  return nullptr;
}

HICON FindIconResource(UINT id) {
  for (const IconResource& icon : ProgramResources().icons)
    if (icon.id == id) return &icon;
  return nullptr;
}

const FontResource* FindFontResource(std::string_view faceName) {
  for (const FontResource& font : ProgramResources().fonts)
    if (font.faceName == faceName) return &font;
  return nullptr;
}
