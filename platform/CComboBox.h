#pragma once

#include "platform/CDialogItem.h"
#include "platform/ComboHost.h"

#include <string>
#include <string_view>

class CDataExchange;

// A drop-down list (ControlKind::ComboBox) as a dialog's member. Texts are
// code page 936. While the dialog has no window it holds nothing.
class CComboBox : public CDialogItem {
public:
  int AddString(std::string_view text);  // the item's index, or CB_ERR
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;       // CB_ERR when nothing is chosen
  int SetCurSel(int nSelect);  // the index chosen, CB_ERR for none
  // Item `nIndex`'s text; its length, or CB_ERR (and `text` empty) past the end.
  int GetLBText(int nIndex, std::string& text) const;
  // The first item from `nIndexStart` + 1 on, wrapping round, whose text is
  // `text` as a whole, case aside for ASCII letters; CB_ERR when none is.
  int FindStringExact(int nIndexStart, std::string_view text) const;
  BOOL GetDroppedState() const;

private:
  ComboHost* Combo() const;  // null while there is no such box
};

// The chosen item's index, in either direction: -1 for none.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
