#include "platform/CComboBox.h"

#include "platform/CDataExchange.h"
#include "platform/CWnd.h"
#include "platform/Diagnostics.h"
#include "platform/DialogHost.h"
#include "platform/Exceptions.h"

#include <optional>

namespace {

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

ComboHost* CComboBox::Combo() const {
  HWND control = Handle();
  return control != nullptr ? Host()->Combo(control) : nullptr;
}

int CComboBox::AddString(std::string_view text) {
  ComboHost* combo = Combo();
  return combo != nullptr ? combo->AddString(text) : CB_ERR;
}

void CComboBox::ResetContent() {
  if (ComboHost* combo = Combo()) combo->ResetContent();
}

int CComboBox::GetCount() const {
  ComboHost* combo = Combo();
  return combo != nullptr ? combo->GetCount() : 0;
}

int CComboBox::GetCurSel() const {
  ComboHost* combo = Combo();
  return combo != nullptr ? combo->GetCurSel() : CB_ERR;
}

int CComboBox::SetCurSel(int nSelect) {
  ComboHost* combo = Combo();
  return combo != nullptr ? combo->SetCurSel(nSelect) : CB_ERR;
}

int CComboBox::GetLBText(int nIndex, std::string& text) const {
  ComboHost* combo = Combo();
  std::optional<std::string> item = combo != nullptr ? combo->GetLBText(nIndex) : std::nullopt;
  text = item ? std::move(*item) : std::string();
  return item ? static_cast<int>(text.size()) : CB_ERR;
}

int CComboBox::FindStringExact(int nIndexStart, std::string_view text) const {
  ComboHost* combo = Combo();
  if (combo == nullptr) return CB_ERR;
  const int count = combo->GetCount();
  if (count <= 0) return CB_ERR;
  const int first = nIndexStart < 0 || nIndexStart >= count ? 0 : nIndexStart + 1;
  for (int k = 0; k < count; ++k) {
    const int index = (first + k) % count;
    if (const std::optional<std::string> item = combo->GetLBText(index); item && SameText(*item, text)) return index;
  }
  return CB_ERR;
}

BOOL CComboBox::GetDroppedState() const {
  ComboHost* combo = Combo();
  return combo != nullptr && combo->IsDroppedDown() ? TRUE : FALSE;
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
  HWND control = pDX->PrepareCtrl(nIDC);
  DialogHost* host = pDX->m_pDlgWnd->GetHost();
  ComboHost* combo = host != nullptr ? host->Combo(control) : nullptr;
  if (combo == nullptr) {
    AfxDiagnostic("Error: control 0x%04X is no combo box.", static_cast<unsigned>(nIDC) & 0xFFFFu);
    throw CNotSupportedException();
  }
  if (pDX->m_bSaveAndValidate) index = combo->GetCurSel();
  else combo->SetCurSel(index);
}
