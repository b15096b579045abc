#include "ui/FormulaNames.h"

#include "res/ResourceIds.h"

UINT FormulaNameId(Formula formula) {
  switch (formula) {
    case Formula::kKorvale: return IDS_FORMULA_KORVALE;
    case Formula::kHazenWilliams: return IDS_FORMULA_HAZEN_WILLIAMS;
    case Formula::kHazenWilliamsBuilding: return IDS_FORMULA_HAZEN_WILLIAMS_BUILDING;
    case Formula::kManning: return IDS_FORMULA_MANNING;
    case Formula::kDarcyWeisbach: return IDS_FORMULA_DARCY_WEISBACH;
  }
  return IDS_FORMULA_KORVALE;
}
