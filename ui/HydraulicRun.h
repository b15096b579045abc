#pragma once

#include "calc/PipeCatalogue.h"
#include "ui/HydraulicTable.h"

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The columns of the hydraulic calculation table, in the order they stand:
// the typed ones, then the computed ones.
// kManningN holds the row's formula's coefficient: Manning's n, Hazen-Williams'
// C or the roughness e (mm); kFormula the formula by its batch-tool name, empty
// for the run's default.
// clang-format off
enum class TableColumn : std::size_t {
  kSection, kFlow, kPipe, kLength, kManningN, kFormula,  // typed
  kBore, kVelocity, kGradient, kFriction, kFrictionSum,  // computed
};
// clang-format on
inline constexpr std::size_t kTypedColumns = 6;
inline constexpr std::size_t kTableColumns = 11;
constexpr bool IsTyped(std::size_t column) { return column < kTypedColumns; }

// The run's parameters under the table, as typed (code page 936); the default
// formula by its batch-tool name, empty for the calculator's (korvale).
enum class RunParameter : std::size_t { kLocalShare, kSourceLevel, kEndLevel, kResidualHead, kFormula };
inline constexpr std::size_t kRunParameters = 5;

using TypedRow = std::array<std::string, kTypedColumns>;

// A run of pipe sections in series from the source to the far end, as the
// table window holds it: typed texts, and what they give, computed exactly as
// korvale-batch computes its h, v and i columns and written in the
// calculator's number form. Every change goes through the edits below, which
// undo and redo. Pure: no window, no file.
class HydraulicRun {
public:
  HydraulicRun();

  // The pipe catalogue whose sizes a pipe cell may name ("PE100 SDR17 dn110");
  // without one, a pipe cell is a diameter D in metres. The catalogue must
  // outlive the run. Every row is computed again.
  void SetCatalogue(const PipeCatalogue* catalogue);
  // The size a pipe cell names, or null.
  const PipeSize* FindSize(std::string_view name, const PipeSeries** series = nullptr) const;
  // Every size name the catalogue offers, series by series (code page 936).
  std::vector<std::string> SizeNames() const;

  // What the texts give, row by row.
  struct RowResult {
    bool computed = false;
    std::array<bool, kTypedColumns> refused{};                     // a number cell the calculator would not take
    std::array<std::string, kTableColumns - kTypedColumns> texts;  // d_j, v, i, h_f, Σh_f; empty when not computed
    double frictionLoss = 0;
    double velocity = 0;
    // The velocity against the limits: below the minimum (-1), above the
    // maximum the size's band allows (+1), within (0).
    int velocityOutsideLimits = 0;
    // The D the row computed with, as the batch tool's D column holds it (m):
    // the cell itself, or a catalogue size's bore in metres.
    std::string diameterText;
  };
  struct Totals {
    bool computed = false;  // every row and every parameter read
    std::array<bool, kRunParameters> refused{};
    std::string frictionSum, localLoss, totalLoss, sourceHead;
  };

  std::size_t RowCount() const { return m_rows.size(); }
  const TypedRow& Row(std::size_t row) const { return m_rows[row]; }
  const RowResult& Result(std::size_t row) const { return m_results[row]; }
  const std::string& Parameter(RunParameter which) const { return m_parameters[static_cast<std::size_t>(which)]; }
  const Totals& RunTotals() const { return m_totals; }
  // The cell's text as the window shows it: typed, or computed.
  std::string_view CellText(std::size_t row, std::size_t column) const;

  // -- Edits; each is one step of undo. A cell or row past the end is none.
  void SetCell(std::size_t row, std::size_t column, std::string_view text);
  void SetParameter(RunParameter which, std::string_view text);
  void InsertRows(std::size_t at, std::size_t count);
  void DeleteRows(std::size_t at, std::size_t count);
  void MoveRow(std::size_t from, std::size_t to);
  // A block of typed texts with its top left at `row`, `column`, rows added
  // as needed; cells past the typed columns are left out. One step of undo.
  void PasteBlock(std::size_t row, std::size_t column, const std::vector<std::vector<std::string>>& block);
  // Everything at once, as a file opened gives it: no undo before it.
  void Replace(std::vector<TypedRow> rows, std::array<std::string, kRunParameters> parameters);

  bool CanUndo() const { return m_done > 0; }
  bool CanRedo() const { return m_done < m_steps.size(); }
  // The first row the step changed (or the row count, for a parameter), for a window to redraw from.
  std::size_t Undo();
  std::size_t Redo();

  // Unsaved changes: the steps done since MarkSaved differ from those then.
  bool Modified() const { return m_done != m_savedAt; }
  void MarkSaved() { m_savedAt = m_done; }

  // The table as plain data, for the sheet and the files.
  HydraulicTable Plain(std::string title) const;

private:
  struct Step {
    std::function<void(HydraulicRun&)> redo, undo;
    std::size_t firstRow;
    int parameter = -1;  // a parameter's edit, which the next edit of it joins
    std::string before;  // that parameter's text before the step
  };
  void Do(Step step);
  void Recompute(std::size_t from);
  void ComputeRow(std::size_t row);
  void ComputeSums(std::size_t from);
  void ComputeTotals();

  const PipeCatalogue* m_catalogue = nullptr;
  std::map<std::string, std::pair<const PipeSeries*, const PipeSize*>, std::less<>> m_sizes;  // by cp936 name
  std::vector<TypedRow> m_rows;
  std::vector<RowResult> m_results;
  std::array<std::string, kRunParameters> m_parameters;
  Totals m_totals;
  std::vector<Step> m_steps;
  std::size_t m_done = 0;
  std::size_t m_savedAt = 0;
  static constexpr std::size_t kNoSavedState = static_cast<std::size_t>(-1);
};
