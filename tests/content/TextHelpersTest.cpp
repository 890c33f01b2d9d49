/*
 * Checks the exact text JsonWriter produces for a nested document, then the UTF-8 helpers for
 * upper and lower case and for splitting into characters.
 */
#include <gtest/gtest.h>

#include "content/JsonWriter.h"
#include "content/Utf8Text.h"

namespace letterfall {
namespace {

TEST(JsonWriter, EscapesAndPassesUtf8Through) {
  JsonWriter out;
  out.BeginObject()
      .Field("text", "quote\" back\\ nl\n tab\t bell\x07 ü 文")
      .Key("list")
      .BeginArray()
      .Int(-3)
      .Bool(true)
      .BeginObject()
      .EndObject()
      .EndArray()
      .Field("n", 7)
      .EndObject();
  EXPECT_EQ(out.Text(),
            "{\"text\":\"quote\\\" back\\\\ nl\\n tab\\t bell\\u0007 ü "
            "文\",\"list\":[-3,true,{}],\"n\":7}");
}

// ß and kana map to themselves in both directions.
TEST(Utf8Text, CaseOfTheGamesAlphabets) {
  struct Case {
    const char* lower;
    const char* upper;
  } cases[] = {{"cab", "CAB"},       {"äöüéñ", "ÄÖÜÉÑ"}, {"łódź", "ŁÓDŹ"}, {"őű", "ŐŰ"},
               {"привет", "ПРИВЕТ"}, {"ёж", "ЁЖ"},       {"かな", "かな"}, {"ß", "ß"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ToUpperUtf8(c.lower), c.upper) << c.lower;
    EXPECT_EQ(ToLowerUtf8(c.upper), c.lower) << c.upper;
  }
  // The literals are split because b is a hex digit and would otherwise be read as part of \xff.
  EXPECT_EQ(ToUpperUtf8("a\xff"
                        "b\xc3"),
            "A\xff"
            "B\xc3");  // invalid bytes pass through
  // Six bytes, 1 + 2 + 3, but three characters.
  EXPECT_EQ(SplitCharacters("aä文").size(), 3u);
}

}  // namespace
}  // namespace letterfall
