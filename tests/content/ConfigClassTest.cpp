/*
 * Checks how a configuration text is parsed, how its values are judged, and which text ends up in
 * force. ConfigClass::Parse turns text into fields and throws on a wrong type, and ValueProblem
 * then names a field whose value is out of range. ConfigRecord accepts or refuses a whole text and
 * keeps its former configuration after a refusal. Its tests work on two temporary folders, one
 * with the built-in default and one for the online copy.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "TestZip.h"
#include "content/JsonFields.h"
#include "engine/Log.h"
#include "services/ConfigClass.h"
#include "services/ConfigRecord.h"

namespace letterfall {
namespace {

// The sample also carries an unknown key and notifications without content, so parsing it shows
// that extra keys are ignored and missing ones tolerated.
constexpr const char* kFull = R"({
  "init_coins": 200, "hint_coins": 25.5, "bonus_coins": 1, "star_coins": 2,
  "video_reward_coins": 20, "chapter_reward_coins": 50,
  "brilliance_number": [1, 2, 3], "review_level": [5, 20],
  "daily_reward": [{"type": "coins", "count": 10, "prob": 0.5}, {"type": "half", "count": 30, "prob": 1}],
  "full_ads": {"after_level": 8, "time_restrict": 60, "every_level": 3},
  "banner_ads": {"after_level": 4},
  "notification": [{"after_day": 1, "content": "x"}, {"after_day": 2}, {"after_day": 3}, {"after_day": 7}],
  "special_offer": {"popup_in_launch": [{"days": [6, 7], "timespan": [18, 22], "prob": 0.3}],
                    "popup_in_game": {"coins_less_than": 40, "last_x_levels": [3, 9]}},
  "Update": {"Popup": {"Title": {"US": "Update", "DK": "Opdater", "CZ": "Aktualizace"}},
             "Type": [{"RemindTimes": 100, "RemindVersion": "15,16"}],
             "Current_Version": 17, "NewAppID": "com.example.letterfall"},
  "some_future_key": {"nested": [1, "two"]}
})";

TEST(ConfigClass, ReadsEveryRecordByName) {
  auto c = ConfigClass::Parse(kFull);
  EXPECT_FLOAT_EQ(c.init_coins, 200);
  EXPECT_FLOAT_EQ(c.hint_coins, 25.5f);
  EXPECT_EQ(c.brilliance_number, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(c.review_level, (std::vector<int>{5, 20}));
  ASSERT_EQ(c.daily_reward.size(), 2u);
  EXPECT_EQ(c.daily_reward[1].type, "half");
  EXPECT_EQ(c.daily_reward[1].count, 30);
  EXPECT_EQ(c.full_ads.time_restrict, 60);
  EXPECT_EQ(c.banner_ads.after_level, 4);
  ASSERT_EQ(c.notification.size(), 4u);
  EXPECT_EQ(c.notification[3].after_day, 7);
  EXPECT_EQ(c.special_offer.popup_in_launch.at(0).timespan, (std::vector<int>{18, 22}));
  EXPECT_EQ(c.special_offer.popup_in_game.last_x_levels, (std::vector<int>{3, 9}));
  // Update can be absent, so it has to be tested before it is dereferenced. ASSERT ends the test
  // here, where EXPECT would run on into the dereference.
  ASSERT_TRUE(c.Update);
  EXPECT_EQ(c.Update->Type.at(0).RemindTimes, 100);
  EXPECT_EQ(c.Update->NewAppID, "com.example.letterfall");
  EXPECT_EQ(c.Update->Current_Version, 17);
}

TEST(ConfigClass, PopupTextFollowsTheLanguage) {
  auto title = ConfigClass::Parse(kFull).Update->Popup.Title;
  // The keys in the text differ from the language names: DA reads DK, CS reads CZ and EN reads US.
  // The sample has no German title, and the result is then an empty string and not the English
  // text.
  EXPECT_EQ(title.getValue(LanguageType::DA), "Opdater");
  EXPECT_EQ(title.getValue(LanguageType::CS), "Aktualizace");
  EXPECT_EQ(title.getValue(LanguageType::EN), "Update");
  EXPECT_EQ(title.getValue(LanguageType::DE), "");
}

TEST(ConfigClass, AbsentFieldsKeepDefaultsAndWrongTypesAreRefused) {
  auto c = ConfigClass::Parse("{}");
  EXPECT_TRUE(c.review_level.empty());
  EXPECT_FALSE(c.Update);
  // In turn: a string for a number, a string inside an int list, a fraction for an int, an array
  // for an object, a number for a list, an array as the root, and a text that breaks off.
  for (const char* bad : {R"({"init_coins":"200"})", R"({"brilliance_number":[1,"2"]})",
                          R"({"full_ads":{"after_level":1.5}})", R"({"Update":[]})",
                          R"({"special_offer":{"popup_in_game":{"last_x_levels":3}}})", "[]", "{"})
    EXPECT_THROW(ConfigClass::Parse(bad), JsonFormatError) << bad;
}

class ConfigRecordTest : public ::testing::Test {
 protected:
  // The fixture's members are constructed before SetUp runs, so record_ exists before its default
  // file does. The file can therefore only be read later, when UpdateAppEditor asks for it.
  void SetUp() override {
    dir_.Write("Data/ws_config.json", R"({"init_coins": 100, "hint_coins": 50, "Update": {}})");
    engine::Log::SetEchoToStderr(false);
  }
  // The echo switch is static and outlives the fixture, so it is turned back on for the tests that
  // follow.
  void TearDown() override { engine::Log::SetEchoToStderr(true); }
  testing::TempResources dir_;
  testing::TempResources data_;
  engine::Resources resources_{dir_.Root()};
  ConfigRecord record_{resources_, data_.Root()};
};

TEST_F(ConfigRecordTest, EmptyTextAdoptsTheOnlineCopyElseTheBuiltInDefault) {
  EXPECT_FALSE(record_.Ready());
  // The init_coins value tells which source won: 100 is the built-in default, 300 the online copy
  // written below, 500 a text passed in directly. A non-empty text is used even though an online
  // copy exists.
  EXPECT_TRUE(record_.UpdateAppEditor(""));
  EXPECT_TRUE(record_.Ready());
  EXPECT_FLOAT_EQ(record_.config().init_coins, 100);
  data_.Write("ws_config_online.json", R"({"init_coins": 300, "hint_coins": 50, "Update": {}})");
  EXPECT_TRUE(record_.UpdateAppEditor(""));
  EXPECT_FLOAT_EQ(record_.config().init_coins, 300);
  EXPECT_TRUE(record_.UpdateAppEditor(R"({"init_coins": 500, "hint_coins": 50, "Update": {}})"));
  EXPECT_FLOAT_EQ(record_.config().init_coins, 500);
}

TEST_F(ConfigRecordTest, TextsWithoutUpdateOrOfTheWrongShapeLeaveTheRecordInForce) {
  ASSERT_TRUE(record_.UpdateAppEditor(R"({"init_coins": 500, "hint_coins": 50, "Update": {}})"));
  // The texts fail for different reasons: no Update, a string for a number, no JSON at all, and a
  // hint price of 0. The last one repeats init_coins 500, so there the return value alone shows
  // the refusal.
  for (const char* text :
       {R"({"init_coins": 1})", R"({"init_coins": "x", "hint_coins": 50, "Update": {}})",
        "not json", R"({"init_coins": 500, "hint_coins": 0, "Update": {}})"}) {
    EXPECT_FALSE(record_.UpdateAppEditor(text)) << text;
    EXPECT_FLOAT_EQ(record_.config().init_coins, 500);
    EXPECT_TRUE(record_.Ready());
  }
}

TEST_F(ConfigRecordTest, ABrokenFirstTextStillSetsReady) {
  EXPECT_FALSE(record_.UpdateAppEditor(R"({"init_coins": 1})"));
  // Ready() tells that a first attempt has been made, not that a text was accepted. Code that
  // waits for it cannot take it as proof of a good configuration.
  EXPECT_TRUE(record_.Ready());
}

}  // namespace
}  // namespace letterfall

namespace letterfall {
namespace {

// A downloaded or stored record with any of these would pay or charge wrongly.
TEST(ConfigClass, ValuesOutsideSaneRangesAreNamed) {
  const std::string base = R"("init_coins": 200, "hint_coins": 50, "Update": {})";
  EXPECT_EQ(ConfigClass::Parse("{" + base + "}").ValueProblem(), "");
  for (const char* bad : {R"("hint_coins": -1000)", R"("init_coins": 0)", R"("bonus_coins": -2)",
                          R"("star_coins": 1e30)", R"("chapter_reward_coins": -50)",
                          R"("video_reward_coins": 3e39)", R"("brilliance_number": [1, -5])",
                          R"("daily_reward": [{"type": "coins", "count": -10, "prob": 1}])",
                          R"("full_ads": {"after_level": -1})"}) {
    // The bad pair goes in front of base because hint_coins and init_coins then occur twice and
    // the first one counts. Placed behind, the sane value would win and no problem would be
    // reported.
    std::string text = "{" + std::string(bad) + ", " + base + "}";
    std::string problem = ConfigClass::Parse(text).ValueProblem();
    // Takes the name between the first two quotes, such as hint_coins, or daily_reward for a bad
    // count nested inside it. The problem text must therefore contain the top-level key. Of the
    // two huge values, 1e30 still fits a float while 3e39 is beyond its largest value, about
    // 3.4e38.
    std::string field(bad + 1, std::strchr(bad + 1, '"'));
    EXPECT_NE(problem.find(field), std::string::npos) << text << " -> " << problem;
  }
}

TEST_F(ConfigRecordTest, RecordWithAnInsaneValueIsRefusedWhole) {
  ASSERT_TRUE(record_.UpdateAppEditor(R"({"init_coins": 500, "hint_coins": 50, "Update": {}})"));
  // init_coins 900 would be fine by itself. That it stays at 500 shows that a text is taken whole
  // or not at all, with no mixing of old and new fields.
  EXPECT_FALSE(
      record_.UpdateAppEditor(R"({"init_coins": 900, "hint_coins": -1000, "Update": {}})"));
  EXPECT_FLOAT_EQ(record_.config().init_coins, 500);
  EXPECT_FLOAT_EQ(record_.config().hint_coins, 50);
}

}  // namespace
}  // namespace letterfall
