#pragma once

#include <string>
#include <string_view>

// Where the table comes from: Read gives the next bytes in `chunk`, valid until
// the next Read and empty at the end, or false on a read error, described by error().
class TableSource {
public:
  virtual ~TableSource() = default;
  virtual bool Read(std::string_view& chunk) = 0;
  virtual std::string error() const = 0;
};

// Where the table and the diagnostics go: Write is false on a write error,
// described by error(); Complain takes one diagnostic line without its end.
class TableSink {
public:
  virtual ~TableSink() = default;
  virtual bool Write(std::string_view bytes) = 0;
  virtual std::string error() const = 0;
  virtual void Complain(const std::string& message) = 0;
};

inline constexpr int kAllComputed = 0;
inline constexpr int kSomeRefused = 1;
inline constexpr int kFailed = 2;

// Reads the table of pipe sections, writes it back with the column h and reports
// every refused record; returns the tool's exit status. `inputName` names the
// source in diagnostics.
int ProcessTable(TableSource& source, TableSink& sink, const std::string& inputName);
