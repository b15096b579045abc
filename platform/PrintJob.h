#pragma once

#include "platform/Types.h"

#include <string_view>

class PaintContext;

// One document on a printer or into a file, as a host realises it. The
// document's origin is the top left of the printable area, in device units.
// Texts are code page 936.
class PrintJob {
public:
  virtual ~PrintJob() = default;

  // DeviceCaps.h's indices; 0 for any other.
  virtual int GetDeviceCaps(int index) = 0;

  // Each false when the device refuses; the document is then abandoned.
  virtual bool StartDoc(std::string_view title, std::string_view author) = 0;
  // The page's paint context, valid until EndPage; null when it cannot start.
  virtual PaintContext* StartPage() = 0;
  virtual bool EndPage() = 0;
  virtual bool EndDoc() = 0;
  virtual void AbortDoc() = 0;

  // The system's device context of the job, where the host has one.
  virtual HDC Handle() { return nullptr; }
};
