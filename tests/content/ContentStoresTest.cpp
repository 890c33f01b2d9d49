/*
 * Checks that changing the language on a loaded ContentStores rebuilds its levels, chapters, texts
 * and dictionary together. The fixture supplies English and German content that differs in words
 * and in counts, so leftovers of the old language would show. The test loads English, switches to
 * German and then asks each store again.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "content/ContentStores.h"
#include "engine/Log.h"
#include "engine/MemoryStore.h"

namespace letterfall {
namespace {

using testing::ChapterFile;
using testing::TaggedLevelFile;

class ContentStoresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoToStderr(false);
    dir_.Write("LocalizationConfig.json", R"({"0":"English","1":"German"})");
    dir_.Write("Localization/English/texts.json", R"({"hello":"Hello"})");
    dir_.Write("Localization/German/texts.json", R"({"hello":"Hallo"})");
    // Two English levels against three German ones make a change visible in the count alone, and
    // the word on each board names the file it came from.
    dir_.WriteZip("Data/levels_word.zip", {{"en_levels.txt", TaggedLevelFile("ENGLISH", 2)},
                                           {"de_levels.txt", TaggedLevelFile("DEUTSCH", 3)}});
    // The series add up to the level counts, 2 for English and 1 + 2 for German, so each level
    // falls inside a real series and not on the fallback.
    dir_.WriteZip("Data/chapters.zip", {{"chapters_en.json", ChapterFile({{"Dawn", {2}}})},
                                        {"chapters_de.json", ChapterFile({{"Morgen", {1, 2}}})}});
    dir_.WriteZip("Data/bonus_word.zip", {{"en_bonus_words.txt", "ENGLISH-SHINGLE\n"},
                                          {"de_bonus_words.txt", "DEUTSCH-DUSCHE\n"}});
  }
  void TearDown() override { engine::Log::SetEchoToStderr(true); }

  testing::TempResources dir_;
  engine::Resources resources_{dir_.Root()};
  engine::MemoryStore store_;
};

TEST_F(ContentStoresTest, ALanguageChangeRebuildsEveryStoreForTheNewLanguage) {
  ContentStores stores(resources_, testing::kPassword, store_, "English", nullptr);
  stores.Load();
  // This reference is used again after the language change, so the store has to refill the same
  // container and not put another in its place.
  const auto& levels = stores.Levels().allLevelsData();
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[1]->Series(stores.Chapters())->wordChapterName, "Dawn");
  // The tables may still be loading, so a match is asked for only after this wait, here and again
  // after the switch.
  stores.Dictionary().WaitForTables();
  EXPECT_TRUE(stores.Dictionary().Match("SHINGLE", "ENGLISH"));

  // There is no second call to Load: setting the language must be enough to trigger the rebuild.
  stores.Language().SetCurrentLanguage(LanguageType::DE);
  ASSERT_EQ(levels.size(), 3u);
  for (size_t i = 0; i < levels.size(); ++i) {
    EXPECT_EQ(levels[i]->PuzzleItems[0].puzzle, "DEUTSCH");
    EXPECT_EQ(levels[i]->order, static_cast<int>(i + 1));
  }
  EXPECT_EQ(levels[2]->Series(stores.Chapters())->wordChapterName, "Morgen");
  EXPECT_EQ(stores.Language().GetStringByKey("hello", "?"), "Hallo");
  stores.Dictionary().WaitForTables();
  EXPECT_TRUE(stores.Dictionary().Match("DUSCHE", "DEUTSCH"));
  // The old pair must be gone; adding the German words to the English table would pass the check
  // above but fail here.
  EXPECT_FALSE(stores.Dictionary().Match("SHINGLE", "ENGLISH"));
}

}  // namespace
}  // namespace letterfall
