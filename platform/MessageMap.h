#pragma once

#include "platform/CommonControls.h"
#include "platform/Messages.h"
#include "platform/Types.h"

#include <span>
#include <variant>

class CCmdTarget;

// A handler as a message map keeps it: a member of some class derived from
// CCmdTarget, in one of the forms the messages call for.
using MessageHandler = std::variant<
    void (CCmdTarget::*)(),                  // commands, WM_PAINT
    void (CCmdTarget::*)(UINT, LPARAM),      // WM_SYSCOMMAND
    HCURSOR (CCmdTarget::*)(),               // WM_QUERYDRAGICON
    LRESULT (CCmdTarget::*)(WPARAM, LPARAM),  // messages answered with a result
    void (CCmdTarget::*)(int, DRAWITEMSTRUCT*),  // WM_DRAWITEM: the control's id and what to draw
    void (CCmdTarget::*)(NMHDR*, LRESULT*)       // WM_NOTIFY from one control: the notice, the answer
    >;

struct MessageMapEntry {
  UINT message;
  UINT code;  // WM_COMMAND, WM_NOTIFY: the notification code
  UINT id;    // WM_COMMAND, WM_NOTIFY: the command or control id
  MessageHandler handler;
};

// One class's entries, in order, and the map of its base class.
struct MessageMap {
  const MessageMap* base;
  std::span<const MessageMapEntry> entries;
};

// Entry builders, so a class's table reads as a list of messages and handlers.
template <class T>
MessageMapEntry OnMessage(UINT message, void (T::*handler)()) {
  return {message, 0, 0, static_cast<void (CCmdTarget::*)()>(handler)};
}
template <class T>
MessageMapEntry OnMessage(UINT message, void (T::*handler)(UINT, LPARAM)) {
  return {message, 0, 0, static_cast<void (CCmdTarget::*)(UINT, LPARAM)>(handler)};
}
template <class T>
MessageMapEntry OnMessage(UINT message, HCURSOR (T::*handler)()) {
  return {message, 0, 0, static_cast<HCURSOR (CCmdTarget::*)()>(handler)};
}
template <class T>
MessageMapEntry OnMessage(UINT message, LRESULT (T::*handler)(WPARAM, LPARAM)) {
  return {message, 0, 0, static_cast<LRESULT (CCmdTarget::*)(WPARAM, LPARAM)>(handler)};
}
template <class T>
MessageMapEntry OnMessage(UINT message, void (T::*handler)(int, DRAWITEMSTRUCT*)) {
  return {message, 0, 0, static_cast<void (CCmdTarget::*)(int, DRAWITEMSTRUCT*)>(handler)};
}
template <class T>
MessageMapEntry OnCommand(UINT id, void (T::*handler)()) {
  return {WM_COMMAND, 0, id, static_cast<void (CCmdTarget::*)()>(handler)};
}
template <class T>
MessageMapEntry OnNotify(UINT code, UINT id, void (T::*handler)()) {
  return {WM_COMMAND, code, id, static_cast<void (CCmdTarget::*)()>(handler)};
}
// WM_NOTIFY with notification `code` from control `id`.
template <class T>
MessageMapEntry OnNotify(UINT code, UINT id, void (T::*handler)(NMHDR*, LRESULT*)) {
  return {WM_NOTIFY, code, id, static_cast<void (CCmdTarget::*)(NMHDR*, LRESULT*)>(handler)};
}
