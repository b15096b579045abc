#include "platform/CString.h"

#include "platform/Cp936.h"
#include "platform/Resources.h"

BOOL CString::LoadString(UINT id) {
  const StringResource* resource = FindStringResource(id);
  if (resource == nullptr) {
    text_.clear();
    return FALSE;
  }
  text_ = Utf8ToCp936(resource->text);
  return TRUE;
}
