#pragma once

#include <string>
#include <string_view>

struct DialogItemTemplate;
struct DialogTemplate;

// How a dialog's controls are named for a screen reader and how a label
// shows its mnemonic, by the template alone.

// A text with its mnemonic marks removed: "&x" shows x, "&&" shows "&". The
// text may be UTF-8 or code page 936: "&" is never part of another character.
std::string StripMnemonics(std::string_view text);

// Whether a control of the item's kind takes its name from a label: fields,
// lists, drawings and combo boxes.
bool IsNamedByALabel(const DialogItemTemplate& item);

// The label that names `field`: the nearest static text with a text (no icon)
// that stands on its row to the left of it or right above it. Templates list
// their labels apart from their fields, so the layout tells, not the order; a
// label right above a field beats one far off to the left on its row. Null
// when none stands there.
const DialogItemTemplate* FieldLabel(const DialogTemplate& tmpl, const DialogItemTemplate& field);
