// Every committed fuzz input, seeds and found faults alike, through its check.
#include "FuzzCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

struct Target {
  // Used twice, as the folder name under KORVALE_FUZZ_CORPUS and as the test's name suffix, so it
  // must be unique and hold only letters, digits and underscores.
  const char* name;
  FuzzCheck check;
};

void PrintTo(const Target& target, std::ostream* os) { *os << target.name; }

class FuzzCorpus : public testing::TestWithParam<Target> {};

TEST_P(FuzzCorpus, EveryInputPassesItsCheck) {
  const std::filesystem::path folder = std::filesystem::path(KORVALE_FUZZ_CORPUS) / GetParam().name;
  // Stops here when the folder is missing, because the iterator below would throw.
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty answer is a pass; other text is the failure's description. EXPECT lets the
    // remaining inputs run too.
    EXPECT_EQ(GetParam().check(bytes), "") << entry.path().filename();
    ++inputs;
  }
  // Without this an empty folder would pass with nothing checked.
  EXPECT_GT(inputs, 0) << "no inputs in " << folder;
}

// Every target of the fuzz build's list.
const Target kTargets[] = {
#include "FuzzTargets.inc"
};

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, testing::ValuesIn(kTargets),
                         [](const testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

}  // namespace
