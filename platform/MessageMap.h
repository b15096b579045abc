#pragma once

#include "platform/CommonControls.h"
#include "platform/Messages.h"
#include "platform/Types.h"

#include <concepts>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <variant>

class CCmdTarget;

// A handler as a message map keeps it: a member of some class derived from
// CCmdTarget, in one of the forms the messages call for.
using MessageHandler =
    std::variant<void (CCmdTarget::*)(),                      // commands, WM_PAINT
                 void (CCmdTarget::*)(UINT, LPARAM),          // WM_SYSCOMMAND
                 HCURSOR (CCmdTarget::*)(),                   // WM_QUERYDRAGICON
                 LRESULT (CCmdTarget::*)(WPARAM, LPARAM),     // messages answered with a result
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

template <class Form, class Handlers>
inline constexpr bool kIsHandlerFormOf = false;
template <class Form, class... Forms>
inline constexpr bool kIsHandlerFormOf<Form, std::variant<Forms...>> = (std::is_same_v<Form, Forms> || ...);

// A member of `T` whose form, as a member of CCmdTarget, is one a map keeps.
template <class T, class R, class... Args>
concept MessageHandlerOf =
    std::derived_from<T, CCmdTarget> && kIsHandlerFormOf<R (CCmdTarget::*)(Args...), MessageHandler>;

// An entry of a map, so a class's table reads as a list of messages and
// handlers, as the message arrives: `message` alone, or, for WM_COMMAND and
// WM_NOTIFY, with the notification code and the command or control id
// (WM_COMMAND with code 0 is a plain command: a menu item, an accelerator).
template <class T, class R, class... Args>
requires MessageHandlerOf<T, R, Args...> MessageMapEntry OnMessage(UINT message, R (T::*handler)(Args...)) {
  return {message, 0, 0, static_cast<R (CCmdTarget::*)(Args...)>(handler)};
}
template <class T, class R, class... Args>
requires MessageHandlerOf<T, R, Args...> MessageMapEntry OnMessage(UINT message, UINT code, UINT id,
                                                                   R (T::*handler)(Args...)) {
  return {message, code, id, static_cast<R (CCmdTarget::*)(Args...)>(handler)};
}

// The two members of a class's message map, declared in the class.
#define MESSAGE_MAP_MEMBERS()                       \
  const MessageMap* GetMessageMap() const override; \
  static const MessageMap* GetThisMessageMap()

// The message map of class `T`: its entries (OnMessage ...), in order, ahead of `Base`'s map.
#define MESSAGE_MAP(T, Base, ...)                                                              \
  const MessageMap* T::GetThisMessageMap() {                                                   \
    static const std::initializer_list<MessageMapEntry> entries{__VA_ARGS__};                  \
    static const MessageMap map{Base::GetThisMessageMap(), {entries.begin(), entries.size()}}; \
    return &map;                                                                               \
  }                                                                                            \
  const MessageMap* T::GetMessageMap() const { return GetThisMessageMap(); }
