#include "base/MessageCatalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string Bytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fixture compiled by msgfmt in both byte orders.
class MessageCatalogueTest : public ::testing::TestWithParam<const char*> {};

TEST_P(MessageCatalogueTest, FindsEachTranslationByItsEnglishText) {
  const std::string bytes = Bytes(GetParam());
  ASSERT_FALSE(bytes.empty()) << GetParam();
  MessageCatalogue catalogue;
  ASSERT_TRUE(catalogue.Load(bytes));
  EXPECT_EQ(catalogue.size(), 5u);  // the header and four translations
  struct Case {
    const char* english;
    const char* chinese;  // nullptr: none
  };
  for (const Case& c : {Case{"cannot open %s: %s", "无法打开 %s：%s"},
                        Case{"the record has %s cells, the header %s", "表头有 %2$s 个单元格，该记录有 %1$s 个"},
                        Case{"Broken pipe", "管道已断开"},
                        Case{"Usage: korvale-batch [OPTION]... [FILE]\n", "用法：korvale-batch [选项]... [文件]\n"},
                        Case{"untranslated", nullptr}, Case{"Broken pip", nullptr}, Case{"Broken pipe ", nullptr},
                        Case{"zzz", nullptr}, Case{"", nullptr}}) {
    const char* found = catalogue.Find(c.english);
    if (c.chinese == nullptr) EXPECT_EQ(found, nullptr) << c.english;
    else EXPECT_STREQ(found, c.chinese) << c.english;
  }
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, MessageCatalogueTest,
                         ::testing::Values(KORVALE_FIXTURE_MO_LITTLE, KORVALE_FIXTURE_MO_BIG));

// Damaged files are refused whole, and then translate nothing.
TEST(MessageCatalogueDamage, RefusesWhatIsNoCatalogue) {
  const std::string good = Bytes(KORVALE_FIXTURE_MO_LITTLE);
  ASSERT_GT(good.size(), 28u);
  std::string badMagic = good;
  badMagic[0] = 'x';
  std::string offsetOutside = good;
  offsetOutside[12] = '\xff';  // the table of originals past the end
  offsetOutside[13] = '\xff';
  std::string stringOutside = good;
  const auto originals = static_cast<unsigned char>(good[12]);
  stringOutside[originals + 8 + 4] = '\xff';  // the second original's offset
  stringOutside[originals + 8 + 5] = '\xff';
  for (const std::string& bytes :
       {std::string(), good.substr(0, 20), good.substr(0, good.size() - 3), badMagic, offsetOutside, stringOutside}) {
    MessageCatalogue catalogue;
    EXPECT_FALSE(catalogue.Load(bytes));
    EXPECT_EQ(catalogue.Find("Broken pipe"), nullptr);
  }
}

}  // namespace
