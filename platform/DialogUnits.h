#pragma once

#include "platform/CRect.h"
#include "platform/CSize.h"

struct DialogItemTemplate;

// Dialog units to pixels, as every windowing layer converts them: a
// horizontal unit is a quarter of the base width, a vertical one an eighth of
// the base height, and each coordinate is converted on its own, rounded to
// nearest with halves away from zero. A width is thus the width in dialog
// units converted, not the converted right edge minus the converted left.

// The base units of a dialog's font in pixels.
struct DialogBaseUnits {
  int x = 0;
  int y = 0;
};

// The base units of a font whose 52 Latin letters "A" to "Z" and "a" to "z"
// advance `latinLettersAdvance` pixels together and whose line is
// `lineHeight` pixels high: half the average letter, rounded up, and the line.
DialogBaseUnits BaseUnitsOfFont(int latinLettersAdvance, int lineHeight);

int HorizontalPixels(const DialogBaseUnits& units, int dialogUnits);
int VerticalPixels(const DialogBaseUnits& units, int dialogUnits);

// Each of the four edges on its own (CDialog::MapDialogRect).
CRect DialogUnitsToPixels(const DialogBaseUnits& units, const CRect& dialogUnits);

// A template item's rectangle: its position and its size each converted.
CRect ItemPixels(const DialogBaseUnits& units, const DialogItemTemplate& item);

// A template's size, cx by cy.
CSize DialogSizePixels(const DialogBaseUnits& units, int cx, int cy);
