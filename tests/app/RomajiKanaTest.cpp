// Romaji typed on a plain keyboard, as the Japanese tray receives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/hosts/RomajiKana.h"

namespace letterfall::app {
namespace {

std::string Typed(const std::string& romaji) {
  RomajiKana kana;
  std::string out;
  for (char c : romaji)
    for (const std::string& k : kana.Feed(c)) out += k + "|";
  for (const std::string& k : kana.Flush()) out += k + "|";
  return out;
}

TEST(RomajiKanaTest, SpellsKanaOneTrayLetterEach) {
  const std::pair<std::string, std::string> cases[] = {
      {"tsumari", "つ|ま|り|"},
      {"matsuri", "ま|つ|り|"},
      {"SHI", "し|"},
      {"kyou", "き|ょ|う|"},
      {"kitte", "き|っ|て|"},
      {"hon", "ほ|ん|"},
      {"kanji", "か|ん|じ|"},
      {"konnichiha", "こ|ん|に|ち|は|"},
      {"honn", "ほ|ん|"},
      {"onna", "お|ん|な|"},
      {"qa", "あ|"},  // a slip with no syllable is dropped
  };
  for (const auto& [romaji, kana] : cases) EXPECT_EQ(Typed(romaji), kana) << romaji;
}

TEST(RomajiKanaTest, BackspaceDropsAPendingLetterFirst) {
  RomajiKana kana;
  EXPECT_TRUE(kana.Feed('k').empty());
  EXPECT_TRUE(kana.Pending());
  EXPECT_TRUE(kana.DropLast());
  EXPECT_FALSE(kana.Pending());
  EXPECT_FALSE(kana.DropLast());
  EXPECT_EQ(kana.Feed('a'), std::vector<std::string>{"あ"});
}

TEST(RomajiKanaTest, KatakanaFromAnInputMethodMatchesTheHiraganaTray) {
  EXPECT_EQ(ToHiragana("ツ"), "つ");
  EXPECT_EQ(ToHiragana("ヴ"), "ゔ");
  EXPECT_EQ(ToHiragana("ー"), "ー");  // the long mark has no hiragana form
  EXPECT_EQ(ToHiragana("Ä"), "Ä");
  EXPECT_TRUE(IsKana("ま"));
  EXPECT_FALSE(IsKana("М"));
}

}  // namespace
}  // namespace letterfall::app
