#pragma once

#include "calc/Formula.h"
#include "platform/CDC.h"
#include "platform/CRect.h"
#include "platform/Types.h"

#include <string_view>

// A section as the sizing window read it when it listed the sizes.
struct SizingSection {
  double length;         // L, m
  double manningN;       // n, or the coefficient of `formula` (C, or the roughness in mm)
  double flowRate;       // Q, L/s
  double headLossLimit;  // the allowed h, m
  Formula formula = Formula::kKorvale;
};

// The head loss of `section` in a pipe of diameter D (m) at flow Q (L/s), by its formula.
double SectionHeadLoss(const SizingSection& section, float D, double Q);

// Draws in `area` of `dc` the head loss of `section` in the pipe of diameter
// `diameter` (m, as the D field holds it), named `sizeName` at the top right, against the flow, from 0 to twice the
// section's flow: axes with their units, the allowed head loss as a dashed level line (its label where no curve, axis
// or mark runs through it, or on paper of its own), and the section's flow marked on the curve with its head loss; a
// negative or infinite limit is left out. When the picture has no extent (twice the flow or the head losses zero,
// negative, infinite or not numbers) it draws a note saying so instead and returns false.
bool DrawHeadLossCurve(CDC& dc, const CRect& area, const SizingSection& section, float diameter,
                       std::string_view sizeName);

// `area` blank but for one line of text from the string table, in its middle.
void DrawCurveNote(CDC& dc, const CRect& area, UINT textId);
