#include "platform/DialogKeys.h"

#include "platform/CWnd.h"
#include "platform/CommandIds.h"
#include "platform/CommonControls.h"
#include "platform/DialogHost.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/Styles.h"

namespace {

bool IsEnabledPushButton(const DialogItemTemplate& item) {
  if (item.kind != ControlKind::Button || (item.style & WS_DISABLED) != 0) return false;
  const DWORD type = item.style & BS_TYPEMASK;
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

// A click of `item`'s button, as the button itself reports it.
void Press(CWnd& dialog, DialogHost& window, const DialogItemTemplate& item) {
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(item.id), BN_CLICKED),
                     reinterpret_cast<LPARAM>(window.FindControl(item.id)));
}

void PressEnter(CWnd& dialog, const DialogTemplate& tmpl, DialogHost& window) {
  if (HWND focus = window.GetFocus()) {
    for (const DialogItemTemplate& item : tmpl.items) {
      if (window.FindControl(item.id) != focus) continue;
      if (IsEnabledPushButton(item)) {
        Press(dialog, window, item);
        return;
      }
      if (item.kind == ControlKind::ListView) {
        NMHDR notice{.hwndFrom = focus, .idFrom = static_cast<UINT>(item.id), .code = NM_RETURN};
        dialog.SendMessage(WM_NOTIFY, static_cast<WPARAM>(item.id), reinterpret_cast<LPARAM>(&notice));
        return;
      }
      break;
    }
  }
  for (const DialogItemTemplate& item : tmpl.items) {
    if (item.kind != ControlKind::Button || (item.style & BS_TYPEMASK) != BS_DEFPUSHBUTTON) continue;
    if (IsEnabledPushButton(item)) Press(dialog, window, item);
    return;
  }
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

}  // namespace

void PressDialogKey(CWnd& dialog, const DialogTemplate& tmpl, DialogKey key) {
  DialogHost* window = dialog.GetHost();
  if (window == nullptr) return;
  switch (key) {
    case DialogKey::kEnter: PressEnter(dialog, tmpl, *window); break;
    case DialogKey::kEscape:
      dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                         reinterpret_cast<LPARAM>(window->FindControl(IDCANCEL)));
      break;
    case DialogKey::kHelp: dialog.SendMessage(WM_HELP); break;
    case DialogKey::kClose: dialog.SendMessage(WM_SYSCOMMAND, SC_CLOSE); break;
    case DialogKey::kSystemMenu: dialog.SendMessage(WM_SYSCOMMAND, SC_KEYMENU, ' '); break;
  }
}
