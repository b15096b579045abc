#pragma once

#include "calc/Formula.h"
#include "platform/Types.h"

// The string id of a formula's name as the windows and the sheets show it.
UINT FormulaNameId(Formula formula);
