#pragma once

#include "calc/PipeCatalogue.h"
#include "platform/CDialog.h"
#include "platform/CGridCtrl.h"
#include "platform/CommonControls.h"
#include "platform/Types.h"
#include "ui/HydraulicRun.h"
#include "ui/TableCsv.h"

#include <string>
#include <utility>
#include <vector>

// The hydraulic calculation table: a run of sections from the source to the
// far end, typed into a grid; each row computed as korvale-batch computes it,
// the losses summed along the run, local losses as a share, and the head the
// source must give. The table opens and saves the batch tool's CSV, and goes
// to and from spreadsheets through the clipboard.
class CTableDlg : public CDialog {
public:
  // `fileName` (UTF-8): a CSV to open at once; empty for a new table.
  explicit CTableDlg(std::string fileName = {}, CWnd* pParent = nullptr);

  MESSAGE_MAP_MEMBERS();

  const HydraulicRun& Run() const { return m_run; }
  const std::string& FileName() const { return m_fileName; }
  // The table as plain data, for the calculation sheet.
  HydraulicTable Plain() const;

  BOOL OnInitDialog() override;
  void OnOK() override;      // Enter outside the grid: nothing closes the table
  void OnCancel() override;  // Esc, the close box, 关闭: asks to save changes first

  // Handlers.
  void OnGridEndEdit(NMHDR* pNMHDR, LRESULT* pResult);
  void OnGridKeyDown(NMHDR* pNMHDR, LRESULT* pResult);
  void OnGridSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void OnInsertRow();
  void OnDeleteRows();
  void OnMoveUp();
  void OnMoveDown();
  void OnUndo();
  void OnRedo();
  void OnCopy();
  void OnPaste();
  void OnOpen();
  void OnSaveClicked();
  void OnSaveAsClicked();
  BOOL OnSave();  // false when nothing was saved
  BOOL OnSaveAs();
  void OnParameterChanged();
  void OnSysCommand(UINT nID, LPARAM lParam);
  void OnPrintSheet(bool pdf);  // the table's calculation sheet: printed, or as a PDF
  LRESULT OnSize(WPARAM wParam, LPARAM lParam);

  // Opens `fileName` (UTF-8) in place of the table; false when it cannot be read.
  bool OpenFile(const std::string& fileName);
  bool SaveFile(const std::string& fileName);

  // The selected block as tab-separated text and as an HTML table (UTF-8);
  // the whole table when one cell alone is selected.
  std::string SelectionAsText() const;
  std::string SelectionAsHtml() const;
  // Pastes tab-separated text (a spreadsheet's block) at the current cell.
  void PasteText(std::string_view utf8);

protected:
  void DoDataExchange(CDataExchange* pDX) override;

  CGridCtrl m_grid;

private:
  void ShowRowsFrom(std::size_t row);
  void ShowTotals();
  void ShowParameters();
  void ShowTitle();
  void ShowStatus(UINT id);
  void ShowStatusText(const std::string& text);
  void StatusForCurrentCell();
  bool AskToSave();
  std::vector<std::size_t> SelectedColumns() const;

  PipeCatalogue m_catalogue;  // the sizes a pipe cell may name
  HydraulicRun m_run;
  std::string m_fileName;  // UTF-8; empty while untitled
  std::vector<KeptLine> m_kept;
  bool m_showing = false;  // the window writes its own fields: no edits from them
  CRect m_templateClient;
  std::vector<std::pair<int, CRect>> m_templatePlaces;  // each control with an id, where the template puts it
};
