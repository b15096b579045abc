#include "platform/win32/Win32Combo.h"

#include "platform/Cp936.h"

#include <string>

int Win32Combo::AddString(std::string_view text) {
  const std::wstring utf16 = Cp936ToUtf16(text);
  const LRESULT index = SendMessageW(m_combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(utf16.c_str()));
  return index >= 0 ? static_cast<int>(index) : CB_ERR;
}

void Win32Combo::ResetContent() { SendMessageW(m_combo, CB_RESETCONTENT, 0, 0); }

int Win32Combo::GetCount() {
  const LRESULT count = SendMessageW(m_combo, CB_GETCOUNT, 0, 0);
  return count >= 0 ? static_cast<int>(count) : 0;
}

int Win32Combo::GetCurSel() { return static_cast<int>(SendMessageW(m_combo, CB_GETCURSEL, 0, 0)); }

int Win32Combo::SetCurSel(int index) {
  if (index < 0 || index >= GetCount()) index = -1;
  SendMessageW(m_combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  return GetCurSel();
}

std::optional<std::string> Win32Combo::GetLBText(int index) {
  if (index < 0 || index >= GetCount()) return std::nullopt;
  const LRESULT length = SendMessageW(m_combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) return std::nullopt;
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied =
      SendMessageW(m_combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  if (copied < 0) return std::nullopt;
  text.resize(static_cast<std::size_t>(copied));
  return Utf16ToCp936(text);
}

bool Win32Combo::IsDroppedDown() { return SendMessageW(m_combo, CB_GETDROPPEDSTATE, 0, 0) != FALSE; }
