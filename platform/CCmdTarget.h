#pragma once

#include "platform/MessageMap.h"
#include "platform/Types.h"

// Anything that takes commands through a message map: windows and the application.
class CCmdTarget {
public:
  virtual ~CCmdTarget() = default;

  virtual const MessageMap* GetMessageMap() const;
  static const MessageMap* GetThisMessageMap();

  // Runs the handler of command `id` with notification `code`; FALSE when no
  // entry of the map chain takes it.
  virtual BOOL OnCmdMsg(UINT id, UINT code);

protected:
  // The first entry of the map chain for `message` (and, for WM_COMMAND and
  // WM_NOTIFY, `code` and `id`).
  const MessageMapEntry* FindEntry(UINT message, UINT code, UINT id) const;
};
