#pragma once

#include "calc/PipeCatalogue.h"
#include "calc/VelocityLimit.h"
#include "platform/CComboBox.h"
#include "platform/CDialog.h"
#include "platform/CDialogItem.h"
#include "platform/CListCtrl.h"
#include "platform/CommonControls.h"
#include "platform/Types.h"
#include "ui/HeadLossCurve.h"

#include <cstddef>
#include <optional>

// The pipe sizing window: for a section and an allowed head loss, every size
// of the chosen pipe series with its head loss, gradient and velocity and a
// verdict, the smallest that qualifies selected, the exact smallest diameter,
// and the curve of the selected size. The series is remembered in the
// profile; a velocity rule (a maximum, or the building-supply bands) may join
// the head loss. OK hands the selected size's inner diameter back.
class CSizingDlg : public CDialog {
public:
  // The section's L, n and Q as the calculator's fields stand; one left out
  // (a text the calculator would refuse) starts as an empty field, as the
  // allowed head loss always does. The series come from `catalogue`, by
  // default the program's (ProgramPipeCatalogue); it must outlive the window.
  CSizingDlg(std::optional<double> length, std::optional<double> manningN, std::optional<double> flowRate,
             CWnd* pParent = nullptr, const PipeCatalogue* catalogue = nullptr);

  MESSAGE_MAP_MEMBERS();

  // The four fields, in the order of the exchange.
  double m_pipeLength;
  double m_manningN;
  double m_flowRate;
  double m_headLossLimit;
  // The velocity rule: 0 a maximum (none while its field is empty), 1 the building-supply bands.
  int m_velocityRule = 0;
  std::optional<double> m_maxVelocity;
  // The head-loss formula, an index into kFormulas; the coefficient is m_manningN's field.
  int m_formula = 0;

  // After OK: the inner diameter of the size selected then, as the D field
  // holds it; none when no size was selected.
  std::optional<float> m_chosenDiameter;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnChoose();
  void OnSeriesChange();
  void OnFormulaChange();
  void OnSizeTableItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSizeTableReturn(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* lpDrawItemStruct);

protected:
  void DoDataExchange(CDataExchange* pDX) override;

  CListCtrl m_sizeTable;
  CDialogItem m_headLossCurve;
  CComboBox m_seriesBox;
  CComboBox m_velocityRuleBox;
  CComboBox m_formulaBox;

private:
  const PipeSeries& Series() const { return m_catalogue.series[m_series]; }
  bool ListsTodaysTable() const;  // the nominal series without a velocity rule
  void ShowColumns();
  void ListSizes();
  void ListStandardSizes(const SizingSection& section);
  void ListSeriesSizes(const SizingSection& section);
  VelocityLimit Limit() const;
  void ApplySeriesFormula();    // the series' own formula and coefficient, where it names them
  void ShowCoefficientLabel();  // what the second field holds for the chosen formula

  const PipeCatalogue& m_catalogue;
  std::size_t m_series = 0;  // into m_catalogue.series
  std::optional<double> m_givenLength, m_givenManningN, m_givenFlowRate;
  // The section the table lists its sizes for, once 选择 has read one.
  std::optional<SizingSection> m_listed;
  // The velocity rule read with it.
  int m_listedRule = 0;
  std::optional<double> m_listedMaxVelocity;
};

// The program's pipe catalogue, read once: the nominal series, the installed
// files and the user's own (catalogue/ReadPipeCatalogue.h).
const PipeCatalogue& ProgramPipeCatalogue();
