// The cross-promotion: its configuration and tile checks (outside input),
// the strip's sizing, and the manager's install rules, downloads, cache and
// reports, over a fake game server.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "../engine/TempDataFolder.h"
#include "AnalyticsFacts.h"
#include "engine/MemoryStore.h"
#include "engine/World.h"
#include "platform/IAnalyticsService.h"
#include "services/FlurryManager.h"
#include "services/FlurryReport.h"
#include "services/PushAssetCache.h"
#include "services/PushConfig.h"
#include "services/PushManager.h"
#include "services/PushPanelCtrl.h"

namespace letterfall {
namespace {

// The smallest header CheckTile reads: signature and IHDR of a w x h picture.
std::string Png(uint32_t w, uint32_t h, size_t padTo = 64) {
  std::string bytes("\x89PNG\r\n\x1a\n", 8);
  // The length is passed explicitly because the literal begins with a zero byte and would
  // otherwise count as empty. The four bytes are the chunk length 13 that precedes IHDR.
  bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
  // Width and height go out with the highest byte first, as PNG stores them: 220 becomes 00 00 00
  // dc.
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(v >> shift & 0xff);
  // Fills the five IHDR bytes after the sizes, which brings the header to 8 + 4 + 4 + 8 + 5 = 29
  // bytes.
  bytes += std::string(5, '\0');
  // Taking the larger size means padding never cuts the header. The default gives 64 bytes, the
  // assetSize that most configurations below state for a tile.
  bytes.resize(std::max(bytes.size(), padTo), '\0');
  return bytes;
}

std::string Item(const std::string& package, size_t size, bool install = false) {
  // The name is pasted in without JSON escaping, so it must not contain quotes or backslashes.
  return R"({"packageName":")" + package + R"(","assetSize":)" + std::to_string(size) +
         R"(,"PushMode_Install":)" + (install ? "true" : "false") + "}";
}

std::string Config(const std::vector<std::string>& items, int minPushCount) {
  std::string list;
  for (const auto& item : items) list += (list.empty() ? "" : ",") + item;
  return R"({"PushList":[)" + list +
         R"(],"PanelSetting":{"PanelWidth":1080,"PanelHeight":200,"ItemWidth":220,"ItemHeight":220,)"
         R"("SpacingWidth":10,"SpaceHeight":10},"minPushCount":)" +
         std::to_string(minPushCount) + R"(,"PushMode_random":false,"PushMode_Install":false})";
}

// A bad package name costs only its own entry and is counted in refused. A wrong type, a negative
// size, a missing list or too much text refuses the whole configuration. The last case is a good
// configuration followed by spaces, which JSON allows, so its length is the one thing against it.
TEST(PushConfig, OutsideTextIsCheckedBeforeUse) {
  struct Case {
    std::string text;
    bool parsed;
    size_t apps;
    size_t refused;
  } cases[] = {
      {Config({Item("com.a.one", 64), Item("com.a.two", 64)}, 1), true, 2, 0},
      // Names that are no package ids (could leave PushAsset/ or hit a progress key) are dropped.
      {Config({Item("../../prefs.sqlite3", 1), Item("com.a/b", 1), Item(".hidden.x", 1),
               Item("current_unlock_level", 1), Item("com.a.ok", 1)},
              1),
       true, 1, 4},
      {R"({"PushList":"none"})", false, 0, 0},
      {R"({"PushList":[{"packageName":"com.a.b","PushMode_Install":"yes"}]})", false, 0, 0},
      {R"({"PushList":[{"packageName":"com.a.b","assetSize":-5}]})", false, 0, 0},
      {R"({"minPushCount":1})", false, 0, 0},
      {"<html>502</html>", false, 0, 0},
      {Config({Item("com.a.b", 1)}, 1) + std::string(PushConfig::kMaxBytes, ' '), false, 0, 0},
  };
  for (const Case& c : cases) {
    std::string reason;
    auto config = PushConfig::Parse(c.text, &reason);
    // Cuts the message short, since one case is longer than kMaxBytes.
    ASSERT_EQ(config.has_value(), c.parsed) << c.text.substr(0, 80) << ": " << reason;
    if (!config) {
      // A refusal has to say why.
      EXPECT_FALSE(reason.empty());
      continue;
    }
    EXPECT_EQ(config->PushList.size(), c.apps);
    EXPECT_EQ(config->refused.size(), c.refused);
  }
}

TEST(PushAssetCache, TilesMustBeSmallSanePngs) {
  // Sides of 64, 220 and 1024 pass, while 0 and 4096 do not. The size case is one byte over
  // kMaxTileBytes with a good header. The last case is cut after 20 bytes, which is just behind
  // the width, so the height cannot be read.
  struct Case {
    std::string bytes;
    bool usable;
  } cases[] = {
      {Png(220, 220), true},
      {Png(1024, 64), true},
      {Png(0, 220), false},
      {Png(4096, 220), false},
      {"<html>not found</html>", false},
      {Png(220, 220, PushAssetCache::kMaxTileBytes + 1), false},
      {Png(220, 220).substr(0, 20), false},
  };
  for (const Case& c : cases) EXPECT_EQ(PushAssetCache::CheckTile(c.bytes, nullptr), c.usable);

  engine::testing::TempDataFolder data;
  PushAssetCache cache(data.Path());
  std::string reason;
  // Here the picture is good and the name is bad; the next call has it the other way round. Both
  // must be refused, and the second must leave no file behind.
  EXPECT_FALSE(cache.StoreTile("../outside.png", Png(8, 8), &reason));
  EXPECT_FALSE(cache.StoreTile("com.a.bad", "garbage", &reason));
  EXPECT_FALSE(std::filesystem::exists(data.Path() / "PushAsset" / "com.a.bad"));
  ASSERT_TRUE(cache.StoreTile("com.a.good", Png(8, 8), &reason)) << reason;
  // An 8 x 8 header padded by Png to its default of 64 bytes.
  EXPECT_EQ(cache.CachedSize("com.a.good"), 64u);
  EXPECT_TRUE(cache.LoadTile("com.a.good", &reason).has_value());
}

TEST(PushPanelCtrl, StripSizeFollowsTheTileCount) {
  PanelSettingData psd;  // Server mode, design cell 220, panel 1080 x 200, spacing 10
  // With few tiles the server strip is narrower than the screen, and the gaps share what the cells
  // leave. Two tiles: 0.66 * 1080 = 712.8, less 2 * 220 leaves 272.8 for one gap. Three tiles:
  // 0.78 * 1080 = 842.4, less 660 leaves 182.4, or 91.2 for each of two gaps. Five tiles fall back
  // to the configured spacing of 10.
  struct Case {
    PushSizeMode mode;
    int tiles;
    float width, height, spacingX;
  } cases[] = {
      {PushSizeMode::Server, 1, 220, 200, 0},        {PushSizeMode::Server, 2, 712.8f, 200, 272.8f},
      {PushSizeMode::Server, 3, 842.4f, 200, 91.2f}, {PushSizeMode::Server, 4, 1080, 200, 66},
      {PushSizeMode::Server, 5, 1080, 200, 10},      {PushSizeMode::Auto, 5, 1080, 150, 15},
  };
  for (const Case& c : cases) {
    psd.SizeMode = c.mode;
    // The Server rows still expect a height of 200, so this value must show only in the Auto row.
    psd.PanelHeight = 150;
    auto layout = PushPanelCtrl::LayoutFor(psd, 1080, c.tiles);
    EXPECT_NEAR(layout.size.x, c.width, 0.01f) << c.tiles;
    EXPECT_NEAR(layout.size.y, c.height, 0.01f) << c.tiles;
    EXPECT_NEAR(layout.spacing.x, c.spacingX, 0.01f) << c.tiles;
  }
  psd.SizeMode = PushSizeMode::Server;
  // The scale is the cell size over the design cell of 220, taken per axis: 180 / 220 across and
  // 110 / 220 = 0.5 down.
  psd.CellSize = {180, 110};
  EXPECT_FLOAT_EQ(PushPanelCtrl::CellScale(psd).x, 180.0f / 220);
  EXPECT_FLOAT_EQ(PushPanelCtrl::CellScale(psd).y, 0.5f);
}

// Answers at once from a table of URL -> body; other URLs fail.
class TableRequest : public HttpRequest {
 public:
  // No value means the request failed; an empty string would still be a success with an empty
  // body.
  TableRequest(std::optional<std::string> body) : body_(std::move(body)) {}
  // Done from the first poll, so loading needs frames but no waiting time.
  bool IsDone() const override { return true; }
  bool Succeeded() const override { return body_.has_value(); }
  std::string Body() const override { return body_.value_or(""); }
  std::string Error() const override { return body_ ? "" : "refused"; }

 private:
  std::optional<std::string> body_;
};

struct Recording : IAnalyticsService {
  void LogEvent(const std::string& name, const AnalyticsParams& params) override {
    // Keeps just the first parameter's value, which for the Push events is the package name.
    events.push_back(name + " " + (params.empty() ? "" : params[0].second));
  }
  void TrackAttribution(const std::string&) override {}
  std::vector<std::string> events;
};

struct PromoFixture : ::testing::Test {
  static constexpr const char* kServer = "http://server/";
  testing::Counters counters;  // read by the catalogue to the end
  engine::World world;
  engine::MemoryStore store;
  engine::testing::TempDataFolder data;
  engine::Resources resources{std::filesystem::path(LETTERFALL_SOURCE_DIR) / "assets"};
  std::map<std::string, std::string> served;
  std::vector<std::string> installed, requested, opened;
  Recording* analytics = nullptr;
  PushManager* manager = nullptr;
  FlurryManager* catalogue = nullptr;
  engine::Node* screen = nullptr;

  PromoFixture() {
    auto service = std::make_shared<Recording>();
    analytics = service.get();
    catalogue = world.Root().CreateChild<FlurryManager>(
        service, store, std::make_unique<testing::CountersProgress>(counters),
        std::make_unique<testing::FixedSession>());
    screen = world.Root().CreateChild<engine::Node>("Screen");
    screen->StretchToParent();
  }

  // Replaces the whole table, so tiles served earlier fail unless they are listed again. A tile's
  // URL is the server address followed by the package name.
  void Serve(const std::string& config, std::map<std::string, std::string> tiles) {
    served = {{std::string(kServer) + "PushConfig.json", config}};
    for (auto& [package, bytes] : tiles) served[kServer + package] = bytes;
  }

  // The fixture's platform: the served table, the world's clock, the listed
  // installs, the store pages opened.
  struct FixturePlatform final : PromotionPlatform {
    explicit FixturePlatform(PromoFixture& f) : f(f) {}
    std::unique_ptr<HttpRequest> StartRequest(const std::string& url, double) override {
      // Noted before the lookup, so requests that fail are counted too.
      f.requested.push_back(url);
      auto found = f.served.find(url);
      return std::make_unique<TableRequest>(
          found == f.served.end() ? std::nullopt : std::optional<std::string>(found->second));
    }
    // Taking the world's time lets StepSeconds drive the manager's timers.
    double RealSeconds() const override { return f.world.Time(); }
    bool IsPackageInstalled(const std::string& package) const override {
      return std::count(f.installed.begin(), f.installed.end(), package) > 0;
    }
    void OpenStorePage(const std::string& package) override { f.opened.push_back(package); }
    // Picking the low end keeps the choices the same from run to run.
    int RandomRange(int lo, int) override { return lo; }
    PromoFixture& f;
  };

  // Calling this again acts as a restart of the game: the old manager is destroyed, and a new one
  // starts over the same store and data folder, so install states and cached files carry over.
  // When offline, both URLs keep their defaults.
  void Start(bool online = true) {
    PushManager::Setup setup{.dataDir = data.Path()};
    if (online) {
      setup.serverURL = kServer;
      setup.configURL = std::string(kServer) + "PushConfig.json";
    }
    if (manager) manager->Destroy();
    manager = world.Root().CreateChild<PushManager>(store, resources, std::move(setup),
                                                    std::make_unique<FixturePlatform>(*this));
    // Connected before the frames run, because installs are detected during loading and their
    // reports would otherwise be missed.
    FlurryReport::Follow(*manager, *catalogue);
    // Gives loading enough frames to finish before the strip gets its screen; the tests then call
    // Push themselves.
    world.StepFrames(10);
    manager->OnScreenChange(screen);
  }
  // The catalogue's own launch report lands in the same list, so tests select events by how they
  // begin.
  std::vector<std::string> Events(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : analytics->events)
      if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
  }
};

TEST_F(PromoFixture, ThreeAppsShowAboveTheMinimumOnly) {
  const std::string tile = Png(220, 220);
  std::map<std::string, std::string> tiles = {
      {"com.a.one", tile}, {"com.a.two", tile}, {"com.a.three", tile}};
  std::vector<std::string> items = {Item("com.a.one", 64), Item("com.a.two", 64),
                                    Item("com.a.three", 64)};
  Serve(Config(items, 2), tiles);
  Start();
  ASSERT_TRUE(manager->IsLoadOver());
  EXPECT_EQ(manager->Push(), 3);
  // The three-tile width, 842.4, as in the strip sizing test.
  EXPECT_NEAR(manager->Panel()->CurrentLayout().size.x, 0.78f * 1080, 0.01f);
  EXPECT_TRUE(manager->Panel()->ActiveSelf());
  // One shown report every 5 s.
  world.StepSeconds(5.1);
  EXPECT_EQ(Events("PushShow").size(), 1u);
  // Now 15.2 s have passed since the strip was shown, which covers the reports at 5, 10 and 15 s,
  // one per app in list order.
  world.StepSeconds(10.1);
  EXPECT_EQ(Events("PushShow"),
            (std::vector<std::string>{"PushShow com.a.one", "PushShow com.a.two",
                                      "PushShow com.a.three"}));
  manager->Pull();
  EXPECT_FALSE(manager->Panel()->ActiveSelf());

  // Three apps against a minimum of 3 give no strip: the count must exceed the minimum, not just
  // reach it.
  Serve(Config(items, 3), tiles);
  Start();
  EXPECT_EQ(manager->Push(), -1);
  EXPECT_FALSE(manager->Panel()->ActiveSelf());
}

TEST_F(PromoFixture, AppInstalledLaterIsReportedOnceAndLeavesTheStrip) {
  const std::string tile = Png(220, 220);
  Serve(Config({Item("com.a.one", 64), Item("com.a.two", 64), Item("com.a.keep", 64, true)}, 1),
        {{"com.a.one", tile}, {"com.a.two", tile}, {"com.a.keep", tile}});
  installed = {"com.a.keep"};
  Start();
  // The state is stored under the bare package name, which is why the configuration must not
  // accept a name that matches a progress key.
  EXPECT_EQ(store.GetInt("com.a.one"), PushManager::kNotInstalled);
  EXPECT_EQ(store.GetInt("com.a.keep"), PushManager::kInstalled);
  EXPECT_EQ(manager->Push(), 3);  // an app marked PushMode_Install shows installed too

  installed = {"com.a.keep", "com.a.one"};
  Start();
  EXPECT_EQ(store.GetInt("com.a.one"), PushManager::kInstalled);
  // Only a change from a stored not-installed state is reported. The app that was already there at
  // the first start is recorded as installed without an event.
  EXPECT_EQ(Events("PushInstalled"), std::vector<std::string>{"PushInstalled com.a.one"});
  EXPECT_EQ(manager->Push(), 2);
  // Tiles are found by node name, PushTile_ followed by the package.
  EXPECT_EQ(manager->Panel()->contentGLG->FindChild("PushTile_com.a.one"), nullptr);
  Start();  // installed states only move from 1 to 2, and are reported once
  EXPECT_EQ(Events("PushInstalled").size(), 1u);
}

TEST_F(PromoFixture, CacheServesWhenTheServerIsDownAndWrongSizesDownloadAgain) {
  const std::string tile = Png(220, 220);
  const std::string config = Config({Item("com.a.one", 64), Item("com.a.two", 64)}, 1);
  Serve(config, {{"com.a.one", tile}, {"com.a.two", tile}});
  Start();
  EXPECT_EQ(manager->Push(), 2);
  EXPECT_TRUE(std::filesystem::exists(data.Path() / "PushConfig"));

  // Server down: the cached configuration and tiles give the same strip,
  // and a reload cycle is planned.
  served.clear();
  Start();
  // The strip can be shown from the cache, yet the load still counts as incomplete, and that leads
  // to the reload checked below.
  EXPECT_FALSE(manager->IsAllAssetLoad());
  EXPECT_EQ(manager->Push(), 2);
  // Compared as a difference, so the test does not depend on how many loads the start itself took.
  const int loads = manager->ConfigLoads();
  world.StepSeconds(manager->Interval + 1);
  EXPECT_EQ(manager->ConfigLoads(), loads + 1);

  // A cached tile of another size than the configuration says is fetched again;
  // one of the expected size is not.
  Serve(Config({Item("com.a.one", 99), Item("com.a.two", 64)}, 1),
        {{"com.a.one", tile}, {"com.a.two", tile}});
  // The list has been growing since the first start, so it is emptied to count this start alone.
  requested.clear();
  Start();
  // The cached copy has 64 bytes against the 99 now configured. The download has 64 bytes again,
  // and the count of 1 shows that the mismatch does not cause repeated requests during this start.
  EXPECT_EQ(std::count(requested.begin(), requested.end(), std::string(kServer) + "com.a.one"), 1);
  EXPECT_EQ(std::count(requested.begin(), requested.end(), std::string(kServer) + "com.a.two"), 0);

  // A garbage download is not cached over the good copy.
  Serve("<html>502</html>", {});
  Start();
  EXPECT_EQ(manager->Push(), 2);
  // Reads the file through a separate cache object over the same folder, so this checks what is on
  // disk and not what the manager holds in memory.
  EXPECT_EQ(PushConfig::Parse(*PushAssetCache(data.Path()).ReadConfig()).has_value(), true);
}

TEST_F(PromoFixture, ClickOpensTheStorePageAndIsReported) {
  const std::string tile = Png(220, 220);
  Serve(Config({Item("com.a.one", 64), Item("com.a.two", 64)}, 1),
        {{"com.a.one", tile}, {"com.a.two", tile}});
  Start();
  ASSERT_EQ(manager->Push(), 2);
  engine::Node* first = manager->Panel()->contentGLG->FindChild("PushTile_com.a.one");
  ASSERT_NE(first, nullptr);
  // Raises the event on the tile's node directly, so no pointer position or hit test is involved.
  first->onClick.Raise(engine::PointerEvent{});
  EXPECT_EQ(opened, std::vector<std::string>{"com.a.one"});
  EXPECT_EQ(Events("PushClick"), std::vector<std::string>{"PushClick com.a.one"});
}

TEST_F(PromoFixture, NoConfigurationAnywhereMeansNoStrip) {
  Start(false);  // no server: the built-in configuration lists no apps
  // Push returns -1 when no strip is shown, otherwise the number of tiles.
  EXPECT_EQ(manager->Push(), -1);
  // Configuration requests are recorded too, so an empty list means nothing was asked of the
  // network.
  EXPECT_TRUE(requested.empty());
}

}  // namespace
}  // namespace letterfall
