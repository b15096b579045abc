#include "platform/CCmdTarget.h"

const MessageMap* CCmdTarget::GetThisMessageMap() {
  static const MessageMap map{nullptr, {}};
  return &map;
}

const MessageMap* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const MessageMapEntry* CCmdTarget::FindEntry(UINT message, UINT code, UINT id) const {
  for (const MessageMap* map = GetMessageMap(); map != nullptr; map = map->base) {
    for (const MessageMapEntry& entry : map->entries) {
      if (entry.message != message) continue;
      if ((message == WM_COMMAND || message == WM_NOTIFY) && (entry.code != code || entry.id != id)) continue;
      return &entry;
    }
  }
  return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT id, UINT code) {
  const MessageMapEntry* entry = FindEntry(WM_COMMAND, code, id);
  if (entry == nullptr) return FALSE;
  const auto* handler = std::get_if<void (CCmdTarget::*)()>(&entry->handler);
  if (handler == nullptr) return FALSE;  // commands take no arguments
  (this->**handler)();
  return TRUE;
}
