#pragma once

#include "platform/CDialog.h"
#include "platform/CDialogItem.h"
#include "platform/Types.h"
#include "ui/SheetContent.h"

// The calculation sheet's window: the project's and the engineer's names for
// the title, and the pages as they will print, one at a time. OK keeps the
// names (m_sheet.title) for the printer or the PDF.
class CSheetDlg : public CDialog {
public:
  CSheetDlg(CalculationSheet sheet, CWnd* pParent = nullptr);

  MESSAGE_MAP_MEMBERS();

  CalculationSheet m_sheet;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnPreviousPage();
  void OnNextPage();
  void OnTitleChange();
  void OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* lpDrawItemStruct);

  int CurrentPage() const { return m_page; }  // 0-based

protected:
  void DoDataExchange(CDataExchange* pDX) override;

private:
  void ReadTitle();
  void ShowPage(int page);

  CDialogItem m_preview;
  int m_page = 0;
};
