#pragma once

#include "platform/CDC.h"
#include "platform/PrintJob.h"

#include <memory>
#include <string_view>

// Drawing on a printer's pages, or a PDF writer's, with the drawing calls a
// window takes: between StartPage and EndPage the context is the page's, in
// device units from the printable area's top left. The job ends with the
// object: a document started and not ended is abandoned.
class CPrintDC : public CDC {
public:
  explicit CPrintDC(std::unique_ptr<PrintJob> job);
  ~CPrintDC();

  int GetDeviceCaps(int nIndex) const;
  // Millimetres from the paper's edge to this context's units.
  int MillimetresToUnitsX(double mm) const;
  int MillimetresToUnitsY(double mm) const;

  // Texts in code page 936. Each returns a positive number on success, as the
  // system's calls do, and a non-positive one when the device refused.
  int StartDoc(std::string_view title, std::string_view author);
  int StartPage();
  int EndPage();
  int EndDoc();
  int AbortDoc();

private:
  std::unique_ptr<PrintJob> m_job;
  bool m_started = false;
};
