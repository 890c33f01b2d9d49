// Themes and series colours: the theme test's choice and names, the colour
// and text tables by chapter position, background variants and colour texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ContentArchive.h"
#include "content/WordChapter.h"
#include "engine/MemoryStore.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "presentation/ColorConfig.h"
#include "presentation/ColorUtils.h"
#include "presentation/ThemeManager.h"

namespace letterfall {
namespace {

// What the theme tells, noted in `told`; the joining is told with the
// flags already set (the report carries the theme).
struct NotedThemeEvents : ThemeEvents {
  // Only a reference is kept, so the vector must outlive the ThemeManager that owns this object.
  // The tests declare it before the manager for that reason.
  explicit NotedThemeEvents(std::vector<std::string>& told) : told(told) {}
  void TestSkinPlayerJoined() override {
    told.push_back("TestSkinPlayer");
    // Instance is dereferenced here, so it has to be set before Init tells of the joining, not
    // after it.
    EXPECT_TRUE(ThemeManager::Instance->isNewTheme);
  }
  void LeftNewTheme() override { told.push_back("LeftNewTheme"); }
  std::vector<std::string>& told;
};

TEST(ThemeManager, AFreshInstallJoinsTheNewTheme) {
  engine::MemoryStore store;
  std::vector<std::string> reports;
  ThemeManager theme(store, std::make_unique<NotedThemeEvents>(reports));
  // With an empty store this argument alone decides the outcome: true stores 2 and joins the new
  // theme, while false, in the next test, leaves the key unwritten.
  theme.Init(true);
  // The default of -1 makes a key that was never written fail here.
  EXPECT_EQ(store.GetInt("TestNewTheme_Letterfall", -1), 2);
  EXPECT_TRUE(theme.isNewTheme);
  EXPECT_TRUE(theme.isTestNewThemeUser);
  EXPECT_EQ(theme.GetThemeString("MainViews"), "MainViews_newTheme");
  EXPECT_EQ(reports, (std::vector<std::string>{"TestSkinPlayer"}));
  EXPECT_EQ(ThemeManager::Instance, &theme);
}

TEST(ThemeManager, AnExistingPlayerWithoutTheKeyKeepsTheOldTheme) {
  engine::MemoryStore store;
  std::vector<std::string> reports;
  ThemeManager theme(store, std::make_unique<NotedThemeEvents>(reports));
  theme.Init(false);
  EXPECT_EQ(theme.userType, 0);
  EXPECT_FALSE(theme.isTestNewThemeUser);
  EXPECT_EQ(theme.GetThemeString("MainViews"), "MainViews");
  EXPECT_TRUE(reports.empty());
  // Reading the missing key must not create it, or the player would look enrolled at the next
  // start.
  EXPECT_FALSE(store.HasKey("TestNewTheme_Letterfall"));
}

TEST(ThemeManager, SwitchingIsStoredForTheNextStartOnly) {
  engine::MemoryStore store;
  std::vector<std::string> told;
  ThemeManager theme(store, std::make_unique<NotedThemeEvents>(told));
  // The value goes in after the manager is constructed, so it is Init or a later call that has to
  // read it.
  store.SetInt("TestNewTheme_Letterfall", 2);
  theme.Init(false);
  // Each call flips the stored value, here 2 to 1 and then back to 2. LeftNewTheme is told on the
  // way to 1 and not on the way back.
  theme.ChangeTheme();
  EXPECT_EQ(store.GetInt("TestNewTheme_Letterfall"), 1);
  // A single entry also shows that Init, finding 2 already stored, did not tell of a joining
  // again.
  EXPECT_EQ(told, std::vector<std::string>{"LeftNewTheme"});
  EXPECT_TRUE(theme.isNewTheme);  // fixed for this run
  theme.ChangeTheme();
  EXPECT_EQ(store.GetInt("TestNewTheme_Letterfall"), 2);
  EXPECT_EQ(told, std::vector<std::string>{"LeftNewTheme"});
  // For userType 0 the value stays 2 after ChangeTheme2, where another flip by ChangeTheme would
  // have left 1.
  theme.userType = 0;
  theme.ChangeTheme2();
  EXPECT_EQ(store.GetInt("TestNewTheme_Letterfall"), 2);
}

TEST(ColorUtils, ReadsEightDigitColourTexts) {
  // Two hex digits per channel in the order red, green, blue, alpha: ff gives 1, and the closing
  // 80 is 128, so alpha is about 0.502.
  const engine::Color c = ColorUtils::ParseHtml("ff000080");
  EXPECT_FLOAT_EQ(c.r, 1);
  EXPECT_FLOAT_EQ(c.g, 0);
  EXPECT_NEAR(c.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(ColorUtils::ParseHtml("162677ff"), engine::Color::FromBytes(0x16, 0x26, 0x77));
  // The four bad texts are empty, two digits short, of the right length but not hex, and two
  // digits long. Each has to give back the fallback passed in.
  for (const char* bad : {"", "ff0000", "gg000000", "ff00000000"})
    EXPECT_EQ(ColorUtils::ParseHtml(bad, engine::Color::Black()), engine::Color::Black()) << bad;
}

// Twelve chapters of five series each; every series carries fill colour 112233.
struct ColorFixture : SeriesInPlay {
  engine::World world;
  // Members are built in the order they are declared, and archive takes resources while chapters
  // takes archive, so these three lines cannot change places.
  engine::Resources resources{std::filesystem::path("tests/presentation")};
  ContentArchive archive{resources, ""};
  ChapterData chapters{archive, [] { return LanguageType::EN; }};
  // Null until a test assigns it. ColorConfig reaches it through CurrentSeries, so an assignment
  // takes effect without telling the node.
  std::shared_ptr<WordSeries> current;
  engine::Signal<void()> languageChanged;
  ColorConfig* colors = nullptr;

  ColorFixture() {
    // The chapters go in before the node is created and the frame is run, so that the colour
    // tables have series to be built from.
    chapters.Replace(Chapters("S"));
    colors = world.Root().CreateChild<ColorConfig>(chapters, *this, languageChanged.AsSink());
    world.StepFrames(1);
  }

  std::shared_ptr<WordSeries> CurrentSeries() const override { return current; }
  // Series are numbered through all chapters, so number 17 is the series at index 2 of the chapter
  // at index 3. The prefix keeps two sets of chapters from sharing names.
  static std::vector<std::shared_ptr<WordChapter>> Chapters(const std::string& prefix) {
    std::vector<std::shared_ptr<WordChapter>> list;
    for (int c = 0; c < 12; ++c) {
      auto chapter = std::make_shared<WordChapter>();
      chapter->package_name = "C" + std::to_string(c);
      chapter->indexOfAllChapter = c;
      for (int k = 0; k < 5; ++k) {
        auto series = std::make_shared<WordSeries>();
        series->name = prefix + std::to_string(c * 5 + k);
        series->wordChapterName = chapter->package_name;
        series->fill_color = "112233";
        // The first series of each chapter gets the background whose variant is 1, the other four
        // get one whose variant is 0.
        series->bgimg = k == 0 ? "PINE.jpg" : "SHORE.jpg";
        chapter->wordSeriesInChapter.push_back(series);
      }
      list.push_back(chapter);
    }
    return list;
  }

  // Turns a running position into chapter and index, 47 becoming chapter 9, index 2. Nothing is
  // checked, so the position must lie in 0 to 59.
  std::shared_ptr<WordSeries> Series(int position) const {
    return chapters.allChapters()[static_cast<size_t>(position / 5)]
        ->wordSeriesInChapter[static_cast<size_t>(position % 5)];
  }
};

struct SeriesColorCase {
  int position;
  const char* hex;
};

class SeriesColor : public ::testing::TestWithParam<SeriesColorCase> {};

TEST_P(SeriesColor, ComesFromTheTableOrTheChapterFile) {
  ColorFixture f;
  f.current = f.Series(GetParam().position);
  // The table texts and fill_color have six digits, and ParseHtml accepts eight, hence the opaque
  // alpha added here.
  EXPECT_EQ(f.colors->currentSeriesColor(),
            ColorUtils::ParseHtml(std::string(GetParam().hex) + "ff"))
      << GetParam().position;
}

// Position 48 is index 3 of the chapter at index 9. Its expected colour differs from the fixture's
// 112233, so fill_color is not what decides there. Position 55 opens the chapter at index 11,
// where fill_color is used.
INSTANTIATE_TEST_SUITE_P(
    Positions, SeriesColor,
    ::testing::Values(SeriesColorCase{0, "ca45e6"}, SeriesColorCase{17, "6255f2"},
                      SeriesColorCase{47, "0abfa1"},
                      SeriesColorCase{48, "0cb0e6"},    // beyond the table, chapter 10
                      SeriesColorCase{55, "112233"}));  // the 12th chapter's own colour

TEST(ColorConfig, DeepBlueTextInTheSpecialChaptersOnly) {
  ColorFixture f;
  f.current = f.Series(4 * 5 + 1);  // chapter position 4
  EXPECT_TRUE(f.colors->textColorShouldBeDeepBlue());
  EXPECT_EQ(f.colors->currentSeriesTextColor(), ColorUtils::ParseHtml("162677ff"));
  f.current = f.Series(3 * 5);  // chapter position 3
  EXPECT_FALSE(f.colors->textColorShouldBeDeepBlue());
  EXPECT_EQ(f.colors->currentSeriesTextColor(), engine::Color::White());
  // Looked up by name while the current series is still in chapter 3: S10 is the first series of
  // the chapter at position 2, which is special too. An unknown name counts as not special.
  EXPECT_TRUE(f.colors->textColorShouldBeDeepBlueForSeries("S10"));
  EXPECT_FALSE(f.colors->textColorShouldBeDeepBlueForSeries("nobody"));
}

TEST(ColorConfig, BackgroundVariants) {
  ColorFixture f;
  EXPECT_EQ(f.colors->getSceneColor("PINE.jpg"), 1);
  EXPECT_EQ(f.colors->getSceneColor("SHORE.jpg"), 0);
  EXPECT_EQ(f.colors->getSceneColor("NOWHERE.jpg"), 0);
  // Checked after the lookup of NOWHERE.jpg, so a lookup that inserts missing names would show up
  // as 49.
  EXPECT_EQ(f.colors->sceneColorDic.size(), 48u);
  f.current = f.Series(0);
  EXPECT_EQ(f.colors->currentSceneColor(), 1);
}

TEST(ColorConfig, ALanguageChangeRebuildsTablesAndForgetsTheCache) {
  ColorFixture f;
  f.current = f.Series(1);
  // This read puts the colour of S1 at position 1 into the cache, which the rest of the test needs
  // to find gone.
  EXPECT_EQ(f.colors->currentSeriesColor(), ColorUtils::ParseHtml("f255beff"));
  // The other language names its series differently, the current one moves to position 0.
  auto other = ColorFixture::Chapters("T");
  // Reusing the name S1 is the point: a cache entry left under that name would still give f255be
  // instead of the colour of position 0.
  other[0]->wordSeriesInChapter[0]->name = "S1";
  f.chapters.Replace(other);
  f.current = other[0]->wordSeriesInChapter[0];
  // Raised last, once the new chapters and the current series are in place, because the rebuild
  // reads what it finds at this moment.
  f.languageChanged.Raise();
  EXPECT_EQ(f.colors->sceneName.front(), "S1");
  EXPECT_EQ(f.colors->currentSeriesColor(), ColorUtils::ParseHtml("ca45e6ff"));
}

}  // namespace
}  // namespace letterfall
