#include "base/Translation.h"

#include <string>

std::string_view Translated(std::string_view english) {
  const std::string key(english);
  const char* translation = Translated(key.c_str());
  return translation == key.c_str() ? english : std::string_view(translation);
}
