#pragma once

#include <string>
#include <vector>

// One size of a pipe series, its dimensions as the decimal texts of the
// standard's own table (mm); `lining` is empty where the pipe has none, and
// `outside` and `wall` are empty in a series that gives only the bore.
struct PipeSize {
  int nominal = 0;      // DN, or dn (the nominal outside diameter) for plastics
  std::string outside;  // outside diameter
  std::string wall;     // wall thickness
  std::string lining;   // lining thickness
  std::string inner;    // inner diameter d_j, the one sizing computes with
  float D = 0;          // d_j in metres as the calculator's D field holds it
};

// A pipe series: a material made to a standard in one pressure class, or the
// nominal series D = DN / 1000. Texts are UTF-8, as the catalogue file has them.
struct PipeSeries {
  std::string name;   // what --pipe and the window call it, e.g. "PE100 SDR17"
  std::string title;  // the Chinese name the window shows
  std::string material;
  std::string standard;       // number and edition, e.g. "GB/T 13663.2-2018"
  std::string pressureClass;  // pressure class or SDR; empty where it has none
  std::string sizePrefix;     // "DN" or "dn"
  std::string formula;        // the default formula's name; empty when none is cited
  std::string coefficient;    // its coefficient as a decimal text (C, n or epsilon mm)
  std::string coefficientSource;
  std::vector<std::string> sources;  // where the table was read and checked
  std::vector<PipeSize> sizes;       // smallest first, inner diameters strictly increasing
  std::string file;                  // the file it was read from; empty when built in
};

// The size's full name, e.g. "PE100 SDR17 dn110" or "nominal DN100".
std::string PipeSizeName(const PipeSeries& series, const PipeSize& size);
