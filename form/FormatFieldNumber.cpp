#include "form/FormatFieldNumber.h"

FieldText FormatFieldNumber(double, int) { return {}; }
