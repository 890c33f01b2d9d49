/*
 * Checks how chapter JSON becomes consecutive level ranges and how a level finds its series and a
 * series its chapter. Most tests parse a generated text and swap it into the store through Load,
 * while one goes through the archive as the game would. Ranges come from running sums of the
 * series' level counts, so the order in the file decides the numbers. Lookups that miss fall back
 * to the first entry, or to null when the store is empty.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "content/ChapterData.h"
#include "content/JsonFields.h"
#include "content/WordLevel.h"

namespace letterfall {
namespace {

using testing::ChapterFile;

class ChapterDataTest : public ::testing::Test {
 protected:
  void Load(const std::string& text) { chapters_.Replace(ChapterData::Parse(text)); }

  // Members are built in this order and each initialiser uses one above it, so the order of the
  // declarations matters.
  testing::TempResources dir_;
  engine::Resources resources_{dir_.Root()};
  ContentArchive archive_{resources_, testing::kPassword};
  ChapterData chapters_{archive_, [] { return LanguageType::EN; }};
};

TEST_F(ChapterDataTest, SeriesAndChaptersTileTheLevelNumbers) {
  // The counts 5, 10 and 20 give the ranges 1 to 5, 6 to 15 and 16 to 35. Numbering runs on across
  // chapters and does not restart at the second one.
  Load(ChapterFile({{"First", {5, 10}}, {"Second", {20}}, {"Empty", {}}}));
  const auto& all = chapters_.allChapters();
  ASSERT_EQ(all.size(), 3u);
  struct Range {
    int first, last;
  };
  auto series = [&](size_t c, size_t s) { return *all[c]->wordSeriesInChapter[s]; };
  EXPECT_EQ(series(0, 0).firstLevelAtSet, 1);
  EXPECT_EQ(series(0, 0).lastLevelAtSet, 5);
  EXPECT_EQ(series(0, 1).firstLevelAtSet, 6);
  EXPECT_EQ(series(0, 1).lastLevelAtSet, 15);
  EXPECT_EQ(series(1, 0).firstLevelAtSet, 16);
  EXPECT_EQ(series(1, 0).lastLevelAtSet, 35);
  EXPECT_EQ(series(1, 0).wordChapterName, "Second");
  EXPECT_EQ(all[0]->firstLevelAtChapter, 1);
  EXPECT_EQ(all[0]->lastLevelAtChapter, 15);
  EXPECT_EQ(all[1]->firstLevelAtChapter, 16);
  EXPECT_EQ(all[1]->lastLevelAtChapter, 35);
  EXPECT_EQ(all[1]->indexOfAllChapter, 1);
  // A chapter without series gets an empty range.
  EXPECT_EQ(all[2]->firstLevelAtChapter, all[2]->lastLevelAtChapter + 1);
  EXPECT_EQ(chapters_.TotalLevels(), 35);
}

TEST_F(ChapterDataTest, SeriesOfALevelIsFoundOnceThenCached) {
  Load(ChapterFile({{"First", {5, 10}}, {"Second", {20}}}));
  const auto& all = chapters_.allChapters();
  struct Case {
    int order;
    std::shared_ptr<WordSeries> expected;
  } cases[] = {
      {1, all[0]->wordSeriesInChapter[0]},  {15, all[0]->wordSeriesInChapter[1]},
      {16, all[1]->wordSeriesInChapter[0]}, {35, all[1]->wordSeriesInChapter[0]},
      {0, all[0]->wordSeriesInChapter[0]},  {36, all[0]->wordSeriesInChapter[0]},
  };
  // Orders 1, 15, 16 and 35 lie on range edges, where an off-by-one would pick the neighbour. 0
  // and 36 lie outside all ranges and get the first series of the first chapter. The pointers are
  // compared, so an equal copy would not do.
  for (const auto& c : cases) {
    WordLevel level;
    level.order = c.order;
    EXPECT_EQ(level.Series(chapters_), c.expected) << c.order;
  }

  WordLevel cached;
  cached.order = 15;
  auto first = cached.Series(chapters_);
  Load(ChapterFile({{"Other", {100}}}));  // new objects: a cached level keeps its series
  EXPECT_EQ(cached.Series(chapters_), first);

  WordLevel beyond;
  beyond.order = 500;  // the fallback is not cached: it follows the new list
  Load(ChapterFile({{"A", {1}}}));
  auto before = beyond.Series(chapters_);
  Load(ChapterFile({{"B", {1}}}));
  // The variable before still holds the old series, so its address cannot be reused and the
  // pointers differ only if the lookup really followed the new list.
  EXPECT_NE(beyond.Series(chapters_), before);
  EXPECT_EQ(beyond.Series(chapters_)->wordChapterName, "B");
}

TEST_F(ChapterDataTest, ChapterOfASeriesMatchesByNameElseTheFirst) {
  Load(ChapterFile({{"First", {5}}, {"Second", {5}}}));
  const auto& all = chapters_.allChapters();
  EXPECT_EQ(all[1]->wordSeriesInChapter[0]->Chapter(chapters_), all[1]);
  WordSeries stray;
  stray.wordChapterName = "Nowhere";
  EXPECT_EQ(stray.Chapter(chapters_), all[0]);
  // This store was never loaded, so there is no first chapter to fall back on, and callers have to
  // expect null from both lookups.
  ChapterData empty(archive_, [] { return LanguageType::EN; });
  EXPECT_EQ(stray.Chapter(empty), nullptr);
  WordLevel level;
  EXPECT_EQ(level.Series(empty), nullptr);
}

TEST(SeriesColor, ParsesSixHexDigitsWithFullAlpha) {
  // Two hex digits per channel: 3A is 3 * 16 + 10 = 58, 7B is 123 and D5 is 213, each divided by
  // 255.
  auto color = ParseSeriesColor("3A7BD5");
  ASSERT_TRUE(color);
  EXPECT_FLOAT_EQ(color->r, 58 / 255.0f);
  EXPECT_FLOAT_EQ(color->g, 123 / 255.0f);
  EXPECT_FLOAT_EQ(color->b, 213 / 255.0f);
  EXPECT_FLOAT_EQ(color->a, 1.0f);
  EXPECT_TRUE(ParseSeriesColor("abcdef"));
  // Exactly six digits are accepted: five, eight, a leading # and letters beyond F each give an
  // empty result, not a default colour.
  for (const char* bad : {"", "3A7BD", "#3A7BD5", "3A7BD5FF", "GG0000"})
    EXPECT_FALSE(ParseSeriesColor(bad)) << bad;
}

TEST_F(ChapterDataTest, ReadsItsEntryAndAbsentKeysReadAsEmpty) {
  dir_.WriteZip("Data/chapters.zip",
                {{"chapters_en.json",
                  R"([{"package_name":"Only","chapters":[{"levels":3},{"name":"N"}]}])"}});
  // The language callback of the fixture answers EN, which selects chapters_en.json inside the
  // archive.
  chapters_.CreateWordChapterArray();
  ASSERT_EQ(chapters_.allChapters().size(), 1u);
  const auto& series = chapters_.allChapters()[0]->wordSeriesInChapter;
  EXPECT_EQ(series[0]->name, "");
  EXPECT_EQ(series[1]->levels, 0);
  // The first series takes levels 1 to 3. The second has no level count, which reads as 0, so its
  // range is 4 to 3: last is one below first, the form an empty range has here too.
  EXPECT_EQ(series[1]->firstLevelAtSet, 4);
  EXPECT_EQ(series[1]->lastLevelAtSet, 3);

  // A number written as a string is refused, not converted, and the root must be an array.
  EXPECT_THROW(ChapterData::Parse(R"([{"chapters":[{"levels":"3"}]}])"), JsonFormatError);
  EXPECT_THROW(ChapterData::Parse(R"({"package_name":"x"})"), JsonFormatError);
}

}  // namespace
}  // namespace letterfall
