// Each typed text of the shared table, read by the field and written back as
// the field shows it: refused, or in the field's number form.
#include "form/FormatFieldNumber.h"
#include "form/ParseFieldNumber.h"
#include "tests/FieldTexts.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(FieldText, ReadAndWrittenBackAsTheFieldShowsIt) {
  for (const FieldTextCase& c : kFieldTexts) {
    SCOPED_TRACE(testing::Message() << (c.kind == FieldKind::kSingle ? "single" : "double") << " field, \"" << c.typed
                                    << '"');
    const std::optional<double> value = ParseFieldNumber(c.typed);
    if (c.shown == nullptr) {
      EXPECT_FALSE(value.has_value());
      continue;
    }
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(FormatFieldNumber(AsFieldHolds(c.kind, *value), FieldPrecision(c.kind)).view(), c.shown);
  }
}

}  // namespace
