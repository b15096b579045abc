#include "platform/Resources.h"

#include <algorithm>

namespace {
const ResourceSet* g_resources = nullptr;
}

void AfxSetResourceSet(const ResourceSet* resources) { g_resources = resources; }

const StringResource* FindStringResource(UINT id) {
  if (g_resources == nullptr) return nullptr;
  const auto strings = g_resources->strings;
  const auto it = std::lower_bound(strings.begin(), strings.end(), id,
                                   [](const StringResource& s, UINT wanted) { return s.id < wanted; });
  return it != strings.end() && it->id == id ? &*it : nullptr;
}

const DialogTemplate* FindDialogTemplate(UINT id) {
  if (g_resources == nullptr) return nullptr;
  for (const DialogTemplate& dialog : g_resources->dialogs)
    if (dialog.id == id) return &dialog;
  return nullptr;
}

const IconResource* FindIconResource(UINT id) {
  if (g_resources == nullptr) return nullptr;
  for (const IconResource& icon : g_resources->icons)
    if (icon.id == id) return &icon;
  return nullptr;
}

HICON IconHandle(const IconResource* icon) { return reinterpret_cast<HICON>(const_cast<IconResource*>(icon)); }

const IconResource* IconResourceOf(HICON icon) { return reinterpret_cast<const IconResource*>(icon); }

const FontResource* FindFontResource(std::string_view faceName) {
  if (g_resources == nullptr) return nullptr;
  for (const FontResource& font : g_resources->fonts)
    if (font.faceName == faceName) return &font;
  return nullptr;
}
