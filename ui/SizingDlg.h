#pragma once

#include "platform/CDialog.h"
#include "platform/CDialogItem.h"
#include "platform/CListCtrl.h"
#include "platform/CommonControls.h"
#include "platform/Types.h"
#include "ui/HeadLossCurve.h"
#include "ui/SheetContent.h"

#include <optional>

// The pipe sizing window: for a section and an allowed head loss, every
// standard size with its head loss, gradient and velocity, the smallest that
// keeps within the limit selected, the exact smallest diameter, and the curve
// of the selected size. OK hands the selected size's diameter back.
class CSizingDlg : public CDialog {
public:
  // The section's L, n and Q as the calculator's fields stand; one left out
  // (a text the calculator would refuse) starts as an empty field, as the
  // allowed head loss always does.
  CSizingDlg(std::optional<double> length, std::optional<double> manningN, std::optional<double> flowRate,
             CWnd* pParent = nullptr);

  MESSAGE_MAP_MEMBERS();

  // The four fields, in the order of the exchange.
  double m_pipeLength;
  double m_manningN;
  double m_flowRate;
  double m_headLossLimit;

  // After OK: the diameter of the size selected then, as the D field holds
  // it; none when no size was selected.
  std::optional<float> m_chosenDiameter;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnChoose();
  void OnSizeTableItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSizeTableReturn(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* lpDrawItemStruct);
  void OnSysCommand(UINT nID, LPARAM lParam);

  // The calculation sheet of what the table lists now; none before 选择 has listed a section.
  std::optional<SizingSheet> Sheet();

protected:
  void DoDataExchange(CDataExchange* pDX) override;

  CListCtrl m_sizeTable;
  CDialogItem m_headLossCurve;

private:
  void ListStandardSizes(const SizingSection& section);

  std::optional<double> m_givenLength, m_givenManningN, m_givenFlowRate;
  // The section the table lists its sizes for, once 选择 has read one.
  std::optional<SizingSection> m_listed;
};
