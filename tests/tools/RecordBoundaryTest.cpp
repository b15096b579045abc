// Where the input is cut between records for the jobs: after the last line
// feed outside quotes, however the bytes arrive.
#include "tools/korvale-batch/RecordBoundary.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The same found byte by byte: what the scan must agree with.
std::size_t LastRecordEnd(const std::string& text) {
  bool quoted = false;
  std::size_t last = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    else if (text[i] == '\n' && !quoted) last = i + 1;
  }
  return last;
}

TEST(RecordBoundary, LastLineEndOutsideQuotesWhateverThePieces) {
  std::mt19937 random(20260102);
  const std::string alphabet = "\"\"\n\n,,ab\r1234567890";
  for (int table = 0; table < 2000; ++table) {
    // Sparse quotes and line ends, so that runs are longer than the 16 bytes
    // looked at together, and dense ones, so that they fall on every offset.
    const bool sparse = table % 2 == 0;
    std::string text;
    const auto size = static_cast<std::size_t>(random() % 400);
    for (std::size_t i = 0; i < size; ++i) {
      const auto pick = random() % (sparse ? 40 : alphabet.size());
      text += sparse && pick >= 4 ? 'x' : alphabet[pick % alphabet.size()];
    }
    RecordBoundary boundary;
    std::string grown;
    while (grown.size() < text.size()) {
      grown.append(text, grown.size(), random() % 70);
      boundary.Scan(grown);
      ASSERT_EQ(boundary.last(), LastRecordEnd(grown)) << testing::PrintToString(grown);
    }
  }
}

TEST(RecordBoundary, NoLineEndOutsideQuotes) {
  RecordBoundary boundary;
  boundary.Scan("a,\"b\nc\nd\"");
  EXPECT_EQ(boundary.last(), 0u);
  boundary.Scan("a,\"b\nc\nd\",e\n");
  EXPECT_EQ(boundary.last(), 12u);
}

}  // namespace
