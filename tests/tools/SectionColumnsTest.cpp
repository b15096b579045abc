#include "CsvRecords.h"
#include "tools/korvale-batch/CsvWriter.h"
#include "tools/korvale-batch/SectionColumns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr std::size_t kNone = SIZE_MAX;

struct HeaderCase {
  const char* header;
  std::vector<AddedColumn> added;
  const char* problem;  // empty when the header is taken
  Quantity unknown = Quantity::kHeadLoss;
  std::array<std::size_t, 5> at = {};  // column of L, n, D, Q, h; kNone for the unknown
};

constexpr auto kL = Quantity::kLength, kN = Quantity::kManningN, kD = Quantity::kDiameter, kQ = Quantity::kFlow,
               kH = Quantity::kHeadLoss;
constexpr auto kV = AddedColumn::kVelocity, kI = AddedColumn::kGradient, kDn = AddedColumn::kStandardSize;

// clang-format off
const HeaderCase kHeaders[] = {
    {"L,n,D,Q", {}, "", kH, {0, 1, 2, 3, kNone}},
    {"name,Q,D,note,n,L", {}, "", kH, {5, 4, 2, 1, kNone}},
    {"section,L,n,Q,h", {kV, kI, kDn}, "", kD, {1, 2, kNone, 3, 4}},
    {"h,D,n,L", {kDn}, "", kQ, {3, 2, 1, kNone, 0}},
    {"n,D,Q,h,x", {}, "", kL, {kNone, 0, 1, 2, 3}},
    {"L,D,Q,h", {kI}, "", kN, {0, kNone, 1, 2, 3}},
    // The added columns' names are not quantities: the header may have them when they are not added.
    {"L,n,D,Q,v,i,dn", {}, "", kH, {0, 1, 2, 3, kNone}},
    {"L,n,D,Q,h", {}, "the header names all five of L, n, D, Q and h; name four to compute the fifth (remove or "
                      "rename one)"},
    {"L,n,Q", {}, "the header names only L, n and Q; four of L, n, D, Q and h are needed to compute the fifth (add one "
                  "of D or h)"},
    {"Q,x", {}, "the header names only Q; four of L, n, D, Q and h are needed to compute the fifth (add three of L, n, "
                "D or h)"},
    {"l,N,d,q,H", {}, "the header names none of L, n, D, Q and h; four of them are needed to compute the fifth"},
    // A spaced name is no name, and the message says why.
    {"L ,n,D,Q", {}, "the header names only n, D and Q; four of L, n, D, Q and h are needed to compute the fifth (add "
                     "one of L or h); \"L \" is not a name: a name has no spaces around it"},
    {"L, n, D, Q", {}, "the header names only L; four of L, n, D, Q and h are needed to compute the fifth (add three "
                       "of n, D, Q or h); \" n\", \" D\" and \" Q\" are not names: a name has no spaces around it"},
    {" L,\tn , D,Q", {}, "the header names only Q; four of L, n, D, Q and h are needed to compute the fifth (add three "
                         "of L, n, D or h); \" L\", \"\\tn \" and \" D\" are not names: a name has no spaces "
                         "around it"},
    {"L, L,n, n,Q", {}, "the header names only L, n and Q; four of L, n, D, Q and h are needed to compute the fifth "
                        "(add one of D or h)"},
    {" section , note ", {}, "the header names none of L, n, D, Q and h; four of them are needed to compute the "
                             "fifth"},
    {"\n", {}, "the first line is empty: the header, naming four of L, n, D, Q and h, must be the first line"},
    {"L,n,D,Q,n", {}, "the header names column n twice"},
    {"h,n,D,Q,h", {}, "the header names column h twice"},
    {"L,n,Q,h,dn", {kV, kDn}, "the header already has a column dn; remove or rename it, or leave dn out of --add"},
};
// clang-format on

TEST(SectionColumns, FourNamedQuantitiesDecideTheUnknown) {
  for (const HeaderCase& c : kHeaders) {
    SCOPED_TRACE(c.header);
    SectionColumns columns;
    std::string problem;
    const bool ok = *c.problem == '\0';
    ASSERT_EQ(FindSectionColumns(FirstRecord(c.header), c.added, columns, problem), ok);
    EXPECT_EQ(problem, c.problem);
    if (!ok) continue;
    EXPECT_EQ(columns.unknown, c.unknown);
    for (std::size_t k = 0; k < 5; ++k) {
      if (c.at[k] == kNone) continue;
      EXPECT_EQ(columns.at[k], c.at[k]) << kQuantityFields[k].name;
      EXPECT_EQ(columns.quantityOf[c.at[k]], k);
    }
    EXPECT_EQ(columns.added, c.added);
  }
}

TEST(SectionColumns, HeaderGetsTheComputedAndAddedColumns) {
  const struct {
    const char* header;
    std::vector<AddedColumn> added;
    const char* written;
  } cases[] = {
      {"\"a,b\",L,n,D,Q", {}, "\"a,b\",L,n,D,Q,h\n"},
      {"L,n,Q,h", {kDn, kV, kI}, "L,n,Q,h,D,dn,v,i\n"},
      {"h,D,n,L", {kI}, "h,D,n,L,Q,i\n"},
  };
  for (const auto& c : cases) {
    SectionColumns columns;
    std::string problem;
    ASSERT_TRUE(FindSectionColumns(FirstRecord(c.header), c.added, columns, problem)) << problem;
    std::string out;
    CsvWriter writer(out);
    WriteHeader(FirstRecord(c.header), columns, writer);
    EXPECT_EQ(out, c.written);
  }
}

}  // namespace
