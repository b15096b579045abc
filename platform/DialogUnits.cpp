#include "platform/DialogUnits.h"

#include "platform/Resources.h"

namespace {

// a * b / c rounded to nearest, halves away from zero; c is a positive base.
int ScaledRounded(int a, int b, int c) {
  const long long product = static_cast<long long>(a) * b;
  const long long half = c / 2;
  return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

DialogBaseUnits BaseUnitsOfFont(int latinLettersAdvance, int lineHeight) {
  return {(latinLettersAdvance / 26 + 1) / 2, lineHeight};
}

int HorizontalPixels(const DialogBaseUnits& units, int dialogUnits) { return ScaledRounded(dialogUnits, units.x, 4); }

int VerticalPixels(const DialogBaseUnits& units, int dialogUnits) { return ScaledRounded(dialogUnits, units.y, 8); }

CRect DialogUnitsToPixels(const DialogBaseUnits& units, const CRect& dialogUnits) {
  return {HorizontalPixels(units, dialogUnits.left), VerticalPixels(units, dialogUnits.top),
          HorizontalPixels(units, dialogUnits.right), VerticalPixels(units, dialogUnits.bottom)};
}

CRect ItemPixels(const DialogBaseUnits& units, const DialogItemTemplate& item) {
  const int left = HorizontalPixels(units, item.x);
  const int top = VerticalPixels(units, item.y);
  return {left, top, left + HorizontalPixels(units, item.cx), top + VerticalPixels(units, item.cy)};
}

CSize DialogSizePixels(const DialogBaseUnits& units, int cx, int cy) {
  return {HorizontalPixels(units, cx), VerticalPixels(units, cy)};
}
