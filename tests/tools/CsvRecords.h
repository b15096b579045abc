#pragma once

// CSV text read into records for the tests, through the tool's own reader.

#include "tools/korvale-batch/CsvReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The first record of `csv`.
inline CsvRow FirstRecord(const std::string& csv) {
  CsvReader reader;
  reader.Feed(csv);
  reader.FinishInput();
  CsvRow row;
  EXPECT_EQ(reader.Next(row), CsvReader::Status::kRow) << csv;
  return row;
}

// Every record of `text`, each as its cells.
inline std::vector<std::vector<std::string>> AllRecords(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  CsvReader reader;
  reader.Feed(text);
  reader.FinishInput();
  CsvRow row;
  for (CsvReader::Status status; (status = reader.Next(row)) != CsvReader::Status::kEnd;) {
    if (status != CsvReader::Status::kRow) {
      ADD_FAILURE() << reader.error();
      break;
    }
    std::vector<std::string>& cells = rows.emplace_back();
    row.ForEachCell([&](std::string_view cell) { cells.emplace_back(cell); });
  }
  return rows;
}
