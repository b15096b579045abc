#include "calc/Solved.h"

std::string_view SolveFailureText(SolveFailure failure) {
  switch (failure) {
    case SolveFailure::kNotAFieldValue: return "an input is not a number its field can hold";
    case SolveFailure::kNegativeInput: return "a negative length, roughness, diameter or flow is refused";
    case SolveFailure::kNegativeLimit: return "the allowed head loss is negative";
    case SolveFailure::kEveryValueMeets: return "every value the field can show keeps within the limit";
    case SolveFailure::kNoValueMeets: return "no value the field can show keeps within the limit";
    case SolveFailure::kNoStandardSizeMeets: return "no standard size keeps within the limit";
  }
  return "unknown reason";
}
