#include "platform/ControlLabels.h"

#include "platform/ComboHost.h"
#include "platform/Resources.h"
#include "platform/Styles.h"

#include <algorithm>

std::string StripMnemonics(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

bool IsNamedByALabel(const DialogItemTemplate& item) {
  return item.kind == ControlKind::Edit || item.kind == ControlKind::ListView || item.kind == ControlKind::Drawing ||
         item.kind == ControlKind::ComboBox;
}

const DialogItemTemplate* FieldLabel(const DialogTemplate& tmpl, const DialogItemTemplate& field) {
  // In dialog units, right and bottom just outside.
  const int fieldRight = field.x + field.cx;
  // A combo box's row is its closed box's.
  const int fieldBottom =
      field.y + (field.kind == ControlKind::ComboBox ? std::min(field.cy, kClosedComboHeight) : field.cy);
  const DialogItemTemplate* best = nullptr;
  int bestDistance = 0;
  for (const DialogItemTemplate& label : tmpl.items) {
    if (label.kind != ControlKind::Static || (label.style & SS_TYPEMASK) == SS_ICON || label.text.empty()) continue;
    const int labelRight = label.x + label.cx;
    const int labelBottom = label.y + label.cy;
    const bool onRow = label.y < fieldBottom && labelBottom > field.y && label.x < field.x;
    const bool above = labelBottom <= field.y && label.x < fieldRight && labelRight > field.x;
    if (!onRow && !above) continue;
    const int distance = onRow ? field.x - labelRight : field.y - labelBottom;
    if (best == nullptr || distance < bestDistance) {
      best = &label;
      bestDistance = distance;
    }
  }
  return best;
}
