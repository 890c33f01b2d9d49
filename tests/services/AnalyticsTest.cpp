// The analytics catalogue: which events go out at which moment with which
// parameters, the attribution milestones, the once-only purchase reports,
// the install facts and memory classes, and the desktop's JSON-lines record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "AnalyticsFacts.h"
#include "engine/MemoryStore.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "platform/JsonLinesAnalytics.h"
#include "services/FlurryManager.h"
#include "services/GUIStatisticalData.h"
#include "services/SystemInfoAccess.h"

namespace letterfall {
namespace {

// Flattens an event to its name followed by key=value pairs in parameter order, so that one vector
// comparison checks names, values and order together.
struct RecordingService : IAnalyticsService {
  void LogEvent(const std::string& name, const AnalyticsParams& params) override {
    std::string line = name;
    for (const auto& [key, value] : params) line += " " + key + "=" + value;
    events.push_back(line);
  }
  // The @ sets tokens apart from events; both go into one list so that their order relative to
  // each other is checked as well.
  void TrackAttribution(const std::string& token) override { events.push_back("@" + token); }
  std::vector<std::string> events;
};

using testing::Counters;

struct AnalyticsFixture {
  AnalyticsFixture() {
    auto recording = std::make_shared<RecordingService>();
    // The raw pointer stays usable because the manager shares ownership of the recorder.
    service = recording.get();
    auto session = std::make_unique<testing::FixedSession>();
    session->language = "en";
    session->days = 3;
    session->token = [](int level) { return "tok" + std::to_string(level); };
    flurry = world.Root().CreateChild<FlurryManager>(
        recording, store, std::make_unique<testing::CountersProgress>(c, 1250), std::move(session));
    world.StepFrames(1);
  }
  // Empties the list while returning it, so a call yields just the events since the previous one.
  std::vector<std::string> Take() { return std::exchange(service->events, {}); }

  engine::MemoryStore store;
  Counters c;  // read by the catalogue to the end
  // Declared after the store and the counters, so it is destroyed before them and its nodes do not
  // outlive what they refer to.
  engine::World world;
  RecordingService* service = nullptr;
  FlurryManager* flurry = nullptr;
};

TEST(FlurryManager, LaunchReportGoesOutOneSecondAfterStart) {
  AnalyticsFixture f;
  // Set after the manager was created, so the expected values show that the counters are read when
  // the report is sent. Levels takes the unlocked level 31, not the last played 30.
  f.c = {2, 7, 31, 30};
  // Together with the fixture's one frame this stays short of a second; the next 0.2 s goes past
  // it.
  f.world.StepSeconds(0.9);
  EXPECT_TRUE(f.Take().empty());
  f.world.StepSeconds(0.2);
  EXPECT_EQ(f.Take(),
            (std::vector<std::string>{"PurchaseTimes times=2", "HintTimes times=7",
                                      "Levels level=31", "Days days=3", "Coins coin=1250"}));
}

TEST(FlurryManager, LevelGroupsAndModeConditions) {
  AnalyticsFixture f;
  // Lets the launch report go out and drops it, so that it does not mix with the events under
  // test. Other tests here start the same way.
  f.world.StepSeconds(2);
  f.Take();
  // The expected groups fit a width of 95 levels: 94 is the last of group0, 95 the first of
  // group1, and 190 below lands in group2.
  EXPECT_EQ(FlurryManager::LevelGroup(94), "group0");
  EXPECT_EQ(FlurryManager::LevelGroup(95), "group1");
  // The session's language becomes part of the event name, and the group is the parameter's key
  // rather than its value.
  f.flurry->ReportLevelPassed(190);
  f.c.unlock = 14;
  f.flurry->DailyModeReport(true);  // below 15: not sent
  f.c.unlock = 15;
  f.flurry->DailyModeReport(true);
  f.flurry->DailyModeReport(false);
  f.flurry->DailyChallengePlayReport();  // normal mode: not sent
  f.c.daily = true;
  f.flurry->DailyChallengePlayReport();
  f.flurry->DailyChallengeDoneReport();
  f.flurry->ReportLevelPassed(20);  // daily completions are not level passes
  // Only the last part of the product id is expected in the event.
  f.flurry->LogPurchaseItem("com.letterfall.tie5");
  EXPECT_EQ(f.Take(), (std::vector<std::string>{"LevelPassed_en group2=190", "TapWhich type=daily",
                                                "TapWhich type=normal", "DailyChallengePlay",
                                                "DailyChallengeDone", "PurchaseItem item=tie5"}));
}

TEST(FlurryManager, AdvertReportsAndTheFirstShow) {
  AnalyticsFixture f;
  f.world.StepSeconds(2);
  f.Take();
  // The by-level reports use the last played level: 100 gives group1, while the unlocked level,
  // still 1, would give group0.
  f.c.last = 100;
  f.flurry->FullAdsIsReadyAfterFirstShow(true);  // no interstitial yet this run
  f.flurry->ReportFullAdsShow();
  // The ready report depends on this flag. The call before it leaves no state=yes in the list, and
  // the one after it gives state=no.
  f.flurry->FirstShowed = true;
  f.flurry->FullAdsIsReadyAfterFirstShow(false);
  f.flurry->ReportRewardAdsShow();
  f.flurry->ReportRewardAdsDone();
  EXPECT_EQ(f.Take(),
            (std::vector<std::string>{"FullAdsShow", "FullAdsShow", "FullAdsByLevel group1=100",
                                      "FullAdsIsReadyAfterFirstShow state=no", "RewardAdsShow",
                                      "VideoAdsShow", "VideoAdsByLevel group1=100"}));
  // The done report is missing from the list above because it comes about a second late, so time
  // has to pass before it can be taken.
  f.world.StepSeconds(1.05);
  EXPECT_EQ(f.Take(), (std::vector<std::string>{"RewardAdsDone"}));
}

TEST(FlurryManager, AttributionMilestones) {
  struct Case {
    int purchases, level, ads, games;
    std::vector<std::string> events;
    bool countersReset;
  };
  // The two level 60 rows lack one thing each: 19 games is too few where 20 will do, and 4 ads is
  // too few where 10 will do. MaybeCheat names the count that fell short, or both.
  const Case cases[] = {
      {1, 15, 2, 10, {}, false},  // a payer: nothing, counters untouched
      {0, 16, 2, 10, {}, false},  // not a milestone level
      {0, 15, 2, 10, {"AdjustStatus levelcomplete15=yes", "@tok15"}, true},
      {0,
       60,
       10,
       19,
       {"AdjustStatus levelcomplete60=no", "MaybeCheat levelcomplete60=levelsnotenough"},
       true},
      {0,
       60,
       4,
       20,
       {"AdjustStatus levelcomplete60=no", "MaybeCheat levelcomplete60=adsnotenough"},
       true},
      {0,
       700,
       0,
       0,
       {"AdjustStatus levelcomplete700=no", "MaybeCheat levelcomplete700=bothnotenough"},
       true},
  };
  for (const Case& test : cases) {
    // A new fixture per case keeps milestone marks in the store from reaching the next case.
    AnalyticsFixture f;
    f.world.StepSeconds(2);
    f.Take();
    f.c.purchases = test.purchases;
    f.c.unlock = test.level;
    f.c.ads = test.ads;
    f.c.games = test.games;
    f.flurry->AdjustReport();
    EXPECT_EQ(f.Take(), test.events) << test.level;
    // Untouched cases still hold 2 ads and 10 games here.
    EXPECT_EQ(f.c.games == 0 && f.c.ads == 0, test.countersReset) << test.level;
  }
  // A milestone reached again reports its status but not a second attribution.
  AnalyticsFixture f;
  f.world.StepSeconds(2);
  f.Take();
  // By position: no purchases or hints, unlocked and last level 15, then 10 games and 2 ads. Games
  // come before ads here, the other way round than in Case.
  f.c = {0, 0, 15, 15, 10, 2};
  f.flurry->AdjustReport();
  // The first report zeroed both counts, so they are filled again to meet the milestone a second
  // time; what is left to hold back the token is the stored mark.
  f.c.games = 10;
  f.c.ads = 2;
  f.flurry->AdjustReport();
  EXPECT_EQ(f.Take(), (std::vector<std::string>{"AdjustStatus levelcomplete15=yes", "@tok15",
                                                "AdjustStatus levelcomplete15=yes"}));
  // The mark is kept under this exact key, odd capitals included.
  EXPECT_EQ(f.store.GetInt("ADjust_Complete_Level_15", 0), 1);
}

TEST(FlurryManager, ShippedSettingsGiveEveryMilestoneItsToken) {
  engine::Settings settings = engine::Settings::Load(
      std::filesystem::path(LETTERFALL_SOURCE_DIR) / "assets", "/nonexistent");
  std::set<std::string> tokens;
  for (int level : {15, 30, 60, 150, 250, 500, 700}) {
    ASSERT_NE(FlurryManager::MilestoneAt(level), nullptr);
    const std::string token = settings.GetString("attribution.level" + std::to_string(level));
    // regex_match needs the whole string to fit, so a token that is too long fails as well.
    EXPECT_TRUE(std::regex_match(token, std::regex("[a-z0-9]{6}"))) << level << ": " << token;
    tokens.insert(token);
  }
  // A token used for two milestones would make the set smaller than seven.
  EXPECT_EQ(tokens.size(), 7u);
}

TEST(FlurryManager, FirstPurchaseReportsOncePerInstall) {
  AnalyticsFixture f;
  f.world.StepSeconds(2);
  f.Take();
  f.flurry->LogFirstPurchaseDay(4);
  f.flurry->LogFirstPurchaseLevel(22);
  // Other values than the first time, so a repeated report would be visible in the list. Day and
  // level are held back separately: the first level still goes out after the first day.
  f.flurry->LogFirstPurchaseDay(9);
  f.flurry->LogFirstPurchaseLevel(40);
  EXPECT_EQ(f.Take(),
            (std::vector<std::string>{"FirstPurchaseDay day=4", "FirstPurchaseLevel level=22"}));
}

TEST(GUIStatisticalData, FirstLaunchIsKeptAndDaysCountWhole) {
  engine::MemoryStore store;
  engine::DateTime now = *engine::DateTime::ParseIso("2026-03-01T10:00:00");
  // The clock captures now by reference, so assigning to now moves the time for both objects.
  GUIStatisticalData first(store, [&now] { return now; });
  EXPECT_EQ(store.GetString(GUIStatisticalData::kFirstLaunchKey), "3/1/2026 10:00:00 AM");
  now = *engine::DateTime::ParseIso("2026-03-04T09:59:59");
  GUIStatisticalData later(store, [&now] { return now; });  // the first launch stays
  // From March 1 10:00:00 to March 4 09:59:59 is one second short of three days, which counts as
  // 2.
  EXPECT_EQ(later.InstalledDays(), 2);
  now = *engine::DateTime::ParseIso("2026-02-01T00:00:00");  // clock moved back
  // A negative span is reported as 0 days.
  EXPECT_EQ(later.InstalledDays(), 0);
}

TEST(SystemInfoAccess, MemoryClasses) {
  struct Case {
    const char* meminfo;
    bool high;
    int total, available;
  };
  // Figures in kB become MB by dividing by 1024, so 3145728 gives 3072. The rows place 2048 MB in
  // the low class and 3072 MB in the high one.
  const Case cases[] = {
      {"MemTotal:        3145728 kB\nMemFree: 1 kB\nMemAvailable:    1048576 kB\n", true, 3072,
       1024},
      {"MemTotal:        2097152 kB\nMemAvailable:     524288 kB\n", false, 2048, 512},
      {"MemTotal:        1048576 kB\n", false, 1024, 1024},  // no figure: the total
      {"garbage", true, 0, 0},                               // unknown: the default
  };
  for (const Case& test : cases) {
    SystemInfoAccess info(SystemMemory::Parse(test.meminfo));
    EXPECT_EQ(info.isDeviceHighPerformance, test.high) << test.meminfo;
    EXPECT_EQ(info.getTotalMemory(), test.total);
    EXPECT_EQ(info.getAvailMemory(), test.available);
  }
}

TEST(JsonLinesAnalytics, WholeLinesRotatedPastTheCap) {
  const auto dir =
      std::filesystem::temp_directory_path() /
      ("lf_analytics_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  // Files left by an aborted run would add to the text compared below.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto file = dir / "analytics.jsonl";
  // The fixed clock makes the lines comparable as text, and the cap of 300 bytes is small enough
  // to be passed quickly.
  JsonLinesAnalytics service(
      file, [] { return std::string("2026-01-02T03:04:05"); }, 300);
  service.LogEvent("LevelPassed_en", {{"group0", "1"}});
  service.TrackAttribution("abc123");
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  // The service still exists at this point, so the lines must reach the file during the calls and
  // not when it is destroyed.
  EXPECT_EQ(text.str(),
            "{\"name\":\"LevelPassed_en\",\"params\":{\"group0\":\"1\"},\"time\":\"2026-01-02T03:"
            "04:05\"}\n"
            "{\"name\":\"attribution\",\"params\":{\"token\":\"abc123\"},\"time\":\"2026-01-02T03:"
            "04:05\"}\n");
  // A line takes roughly 80 bytes, so ten of them pass the cap more than once. The quotes and the
  // newline in the value must be escaped: a raw newline would split the record, and the check that
  // lines end in a brace would fail.
  for (int i = 0; i < 10; ++i) service.LogEvent("Coins", {{"coin", "\"quoted\"\n"}});
  EXPECT_TRUE(std::filesystem::exists(dir / "analytics.jsonl.1"));
  EXPECT_LE(std::filesystem::file_size(file), 300u);
  // Opened anew because the first stream belongs to the file as it was before the rotation.
  std::ifstream again(file);
  std::string line;
  while (std::getline(again, line)) EXPECT_EQ(line.back(), '}') << line;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace letterfall
