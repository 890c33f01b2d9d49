// The start-up controller: the configuration download and its fallbacks, the
// loading bar's timing, the first-run and version facts, the app-open advert
// decision and the update reminder's version match.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "../engine/TempDataFolder.h"
#include "LocalHttpServer.h"
#include "engine/MemoryStore.h"
#include "engine/World.h"
#include "services/ConfigRecord.h"
#include "services/CurlRequest.h"
#include "services/GameConfig.h"

namespace letterfall {
namespace {

// A configuration that differs from the shipped one where the tests look.
std::string ConfigText(int initCoins) {
  // Only init_coins varies, so a test can tell from that one number which source was adopted.
  // Tests also compare the saved file with this text byte for byte. The version list "14,15" and
  // the 2 are what RemindTimesByStoredVersion looks up.
  return R"({"init_coins":)" + std::to_string(initCoins) +
         R"(,"hint_coins":50,"brilliance_number":[1],"notification":[{},{},{},{}],"Update":{"NewAppID":"x",)"
         R"("Type":[{"RemindTimes":2,"RemindVersion":"14,15"}]}})";
}

// A request whose answer the test gives by hand (or never).
class ManualRequest : public HttpRequest {
 public:
  // Stays false until a test sets it, so an untouched request is a download that never ends, which
  // is what the time-out tests need.
  bool IsDone() const override { return done; }
  bool Succeeded() const override { return done && ok; }
  std::string Body() const override { return body; }
  std::string Error() const override { return ok ? "" : "refused"; }
  bool done = false, ok = false;
  std::string body;
};

// libcurl for real, but the first poll waits for the worker, so frame
// counting never races the socket.
class SettledCurl : public HttpRequest {
 public:
  SettledCurl(const std::string& url, double timeout) : curl_(url, timeout) {}
  bool IsDone() const override {
    // Blocks the calling frame until the transfer ends, so the first poll already sees the result
    // and the download costs no frames of world time.
    curl_.WaitUntilDone();
    return true;
  }
  bool Succeeded() const override { return curl_.Succeeded(); }
  std::string Body() const override { return curl_.Body(); }
  std::string Error() const override { return curl_.Error(); }

 private:
  CurlRequest curl_;
};

// The start-up's steps, device and advert are the fixture's own.
struct StartUpFixture : ::testing::Test, StartupSteps, StartupPlatform, OpenAdvert {
  engine::World world;
  engine::MemoryStore store;
  engine::testing::TempDataFolder data;
  engine::Resources resources{std::filesystem::path(LETTERFALL_SOURCE_DIR) / "assets"};
  // Fill this before Start or Make, which hands it to the GameConfig constructor.
  GameConfig::Setup setup;
  // Empty: HttpRequest::Start.
  std::function<std::unique_ptr<HttpRequest>(const std::string&, double)> startRequest;
  // Real time runs with the frames here; RealTimeCountsTheDownloadTimeOut parts them.
  std::optional<double> realTime;
  bool openAdEnabled = false;
  engine::Signal<void()> openAdLoaded, openAdFailed;
  // Not owned: the world's root holds the object. Start sets this, whereas Make only returns its
  // pointer.
  GameConfig* config = nullptr;
  // Not owned: the unique_ptr goes to whoever called StartRequest, so this pointer is good only
  // while that caller keeps the request.
  ManualRequest* manual = nullptr;
  std::vector<std::string> events;
  // World time of the last activation; -1 means none yet, which also fails the lower bound in the
  // bar timing test.
  double activatedAt = -1;
  int activations = 0;
  int adsShown = 0;
  // Declared last and so destroyed first, before the events vector that the connected lambda
  // writes to.
  engine::ScopedConnections connections;

  StartUpFixture() { setup.dataDir = data.Path(); }

  void InitClueMode(bool) override {}
  void InitTheme(bool) override {}
  void DayChange() override {}
  std::string MainSceneName(const std::string& scene) override { return scene; }
  // Shares one list with the controller's reports, so a test can check the order of the two kinds
  // of event.
  void StartLoadingMainScreens(const std::string& s) override { events.push_back("load " + s); }
  void ActivateMainScreens() override {
    ++activations;
    activatedAt = world.Time();
  }

  std::unique_ptr<HttpRequest> StartRequest(const std::string& url, double timeout) override {
    // The time-out is passed on unchanged. Tests that leave startRequest empty go through the real
    // HttpRequest::Start.
    return startRequest ? startRequest(url, timeout) : HttpRequest::Start(url, timeout);
  }
  double RealSeconds() const override { return realTime ? *realTime : world.Time(); }
  std::string TelephonyCountryCode() const override { return {}; }

  void Load() override {}
  void Show() override { ++adsShown; }
  // Stays false even after Show, so the fixture's advert never holds the game back once it has
  // been shown.
  bool IsShowing() const override { return false; }
  engine::Sink<void()> Loaded() override { return openAdLoaded.AsSink(); }
  engine::Sink<void()> Failed() override { return openAdFailed.AsSink(); }
  void adLoaded() { openAdLoaded.Raise(); }

  GameConfig* Make() {
    // The fixture is passed twice, as the steps and as the platform, and a third time as the
    // advert if openAdEnabled is set. The flag is read only here, so EnableOpenAd has to come
    // before Start.
    auto* made = world.Root().CreateChild<GameConfig>(store, resources, setup, *this, *this,
                                                      openAdEnabled ? this : nullptr);
    // Connected after construction, so a report raised inside the constructor would not reach the
    // list.
    connections += made->Reports().Connect([this](const std::string& e) { events.push_back(e); });
    return made;
  }

  void UseManualRequest() {
    setup.gameServer = "http://game.invalid";
    // Ignores both arguments, so the address above is never contacted and the given time-out is
    // not applied by the request itself.
    startRequest = [this](const std::string&, double) {
      auto request = std::make_unique<ManualRequest>();
      manual = request.get();
      return request;
    };
  }
  void UseServer(const test::LocalHttpServer& server) {
    setup.gameServer = server.BaseUrl();
    startRequest = [](const std::string& url, double timeout) {
      return std::make_unique<SettledCurl>(url, timeout);
    };
  }
  void EnableOpenAd() {
    store.SetInt(GameConfig::kHaveShowInterstitialKey, 1);
    openAdEnabled = true;
  }
  void Start() {
    config = Make();
    // One frame lets the start-up code run, so tests can check stored facts and flags straight
    // after Start.
    world.StepFrames(1);
  }
  void RunSeconds(double seconds) { world.StepSeconds(seconds); }
  void WriteOnlineCopy(int initCoins) {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before anything reads it.
    std::ofstream(data.Path() / "ws_config_online.json") << ConfigText(initCoins);
  }
  std::string OnlineCopy() const {
    std::ifstream in(data.Path() / "ws_config_online.json");
    // A missing file gives an empty string rather than an error.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(StartUpFixture, WithoutServerTheShippedDefaultIsAdoptedAndTheGameOpens) {
  Start();
  RunSeconds(3);
  EXPECT_TRUE(config->Ready());
  EXPECT_FLOAT_EQ(config->config().init_coins, 200);  // assets/Data/ws_config.json
  EXPECT_EQ(activations, 1);
  EXPECT_FLOAT_EQ(config->process, 1.0f);
  EXPECT_FALSE(config->isOnlineFileExist());
  EXPECT_EQ(events.front(), "PageLoading");
  EXPECT_EQ(events[1], "load Scene/main");
}

TEST_F(StartUpFixture, BarFloorWithAnInstantDownload) {
  // Both fillers run: 0.1 -> 0.6 in 0.01 steps each 0.02 s (two 60 Hz
  // frames), a 0.2 s pause, then 0.6 -> 1 in 0.12 steps each 0.01 s (one
  // frame): about 1.1 s of frames.
  Start();
  RunSeconds(3);
  // A single filler would need 50 steps of two frames, about 1.67 s, for the first stretch alone
  // and break the upper bound. Two together need about 0.83 s, then 0.2 s of pause and a few
  // frames for the rest, about 1.07 s.
  EXPECT_GT(activatedAt, 1.0) << activatedAt;
  EXPECT_LT(activatedAt, 1.2) << activatedAt;
}

TEST_F(StartUpFixture, DownloadedConfigurationIsSavedAndAdopted) {
  test::LocalHttpServer server(200, ConfigText(777));
  UseServer(server);
  Start();
  RunSeconds(2);
  EXPECT_TRUE(config->Ready());
  EXPECT_TRUE(config->DownloadSucceeded());
  EXPECT_FLOAT_EQ(config->config().init_coins, 777);
  EXPECT_EQ(server.LastPath(), "/VozaRazari/ws_config.json");
  EXPECT_EQ(OnlineCopy(), ConfigText(777));
  EXPECT_EQ(activations, 1);
}

// Each failure falls back to the copy saved by an earlier run, which stays.
struct FailureCase {
  // Becomes part of the GoogleTest test name, so it may hold only letters, digits and underscores.
  const char* name;
  int status;
  const char* body;
};

// WithParamInterface adds GetParam without bringing in a second ::testing::Test base, which
// StartUpFixture already has.
class DownloadFailure : public StartUpFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DownloadFailure, FallsBackToTheEarlierOnlineCopyAndKeepsIt) {
  // 555 differs from the shipped 200, so the test can tell the saved copy from the default.
  WriteOnlineCopy(555);
  test::LocalHttpServer server(GetParam().status, GetParam().body);
  UseServer(server);
  Start();
  RunSeconds(2);
  EXPECT_TRUE(config->Ready());
  EXPECT_FALSE(config->DownloadSucceeded());
  EXPECT_FLOAT_EQ(config->config().init_coins, 555);
  EXPECT_EQ(OnlineCopy(), ConfigText(555));
  EXPECT_EQ(activations, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DownloadFailure,
    ::testing::Values(FailureCase{"ServerError", 500, "oops"},
                      FailureCase{"Garbage", 200, "<html>not json"},
                      FailureCase{"NoUpdateObject", 200, R"({"init_coins":1})"},
                      FailureCase{"WrongTypes", 200, R"({"init_coins":"many","Update":{}})"},
                      FailureCase{"FreeHints", 200,
                                  R"({"init_coins":200,"hint_coins":0,"Update":{}})"}),
    [](const auto& info) { return std::string(info.param.name); });

// A saved copy that a download would be refused for (zeros, values out of
// range, no "Update", garbage) never wins over the shipped default: it is
// moved aside, and the next start is clean.
TEST_F(StartUpFixture, DamagedSavedCopyIsMovedAsideForTheShippedDefault) {
  const char* copies[] = {
      R"({"init_coins":0,"hint_coins":0,"Update":{}})",
      R"({"init_coins":200,"hint_coins":-5,"Update":{}})",
      R"({"init_coins":1e30,"hint_coins":50,"Update":{}})",
      R"({"init_coins":200,"hint_coins":50})",
      "\x01\x02 not json",
  };
  for (const char* copy : copies) {
    // Emptied for each copy, so the count of files moved aside below covers this round only.
    std::filesystem::remove_all(data.Path());
    std::filesystem::create_directories(data.Path());
    std::ofstream(data.Path() / "ws_config_online.json") << copy;
    ConfigRecord record(resources, data.Path());
    EXPECT_TRUE(record.UpdateAppEditor(""));
    EXPECT_FLOAT_EQ(record.config().init_coins, 200) << copy;  // assets/Data/ws_config.json
    EXPECT_FLOAT_EQ(record.config().hint_coins, 50) << copy;
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "ws_config_online.json")) << copy;
    int asides = 0;
    // rfind with position 0 matches only at the start of the name, so this is a prefix test;
    // whatever follows "damaged-" is left open. Each match adds 1.
    for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
      asides += entry.path().filename().string().rfind("ws_config_online.json.damaged-", 0) == 0;
    EXPECT_EQ(asides, 1) << copy;
    // A download with the same values is refused too, and nothing is saved.
    EXPECT_FALSE(ConfigRecord::Check(copy, "downloaded configuration", nullptr)) << copy;
  }
}

TEST_F(StartUpFixture, ServerDownUsesTheShippedDefault) {
  {
    // The server lives only for this block. Its address is kept, but by the time of Start nothing
    // listens there and the connection fails.
    test::LocalHttpServer gone(200, "");
    setup.gameServer = gone.BaseUrl();
  }
  startRequest = [](const std::string& url, double timeout) {
    return std::make_unique<SettledCurl>(url, timeout);
  };
  Start();
  RunSeconds(2);
  EXPECT_TRUE(config->Ready());
  EXPECT_FLOAT_EQ(config->config().init_coins, 200);
  EXPECT_EQ(activations, 1);
}

TEST_F(StartUpFixture, SlowServerIsGivenUpAfterFourSecondsOfFrames) {
  UseManualRequest();
  Start();
  // 3.9 s falls just short of the four-second limit, and the next 0.5 s passes it. The last 0.3 s
  // is for the bar to go from 0.6 to 1, since activation comes after Ready.
  RunSeconds(3.9);
  EXPECT_FALSE(config->Ready());
  EXPECT_EQ(activations, 0);
  EXPECT_LT(config->process, 0.61f);  // the bar waits at 0.6
  RunSeconds(0.5);
  EXPECT_TRUE(config->Ready());
  EXPECT_FLOAT_EQ(config->config().init_coins, 200);
  RunSeconds(0.3);
  EXPECT_EQ(activations, 1);
}

// Headless frames run far faster than real time: a download given four
// seconds of frames would time out after a few real milliseconds.
TEST_F(StartUpFixture, RealTimeCountsTheDownloadTimeOut) {
  UseManualRequest();
  // Set before Start, so the download's starting time is taken from this clock. Moving it to 104.5
  // later makes 4.5 s pass, over the limit of four, and a few frames are enough to notice.
  realTime = 100.0;
  Start();
  RunSeconds(10);
  EXPECT_FALSE(config->Ready()) << "ten seconds of frames in no real time";
  realTime = 104.5;
  RunSeconds(0.1);
  EXPECT_TRUE(config->Ready());
}

TEST_F(StartUpFixture, StalledRealServerStillOpensTheGame) {
  test::LocalHttpServer server(200, "", test::LocalHttpServer::Mode::Stall);
  setup.gameServer = server.BaseUrl();  // plain libcurl, polled per frame
  Start();
  RunSeconds(5);
  EXPECT_TRUE(config->Ready());
  EXPECT_EQ(activations, 1);
}

TEST_F(StartUpFixture, FirstRunAndVersionFacts) {
  setup.appVersion = "1.5";
  Start();
  EXPECT_EQ(store.GetInt(GameConfig::IsFirstIn), 1);
  // A static, so its value outlasts this fixture; the later-run test relies on a start setting it
  // back to false.
  EXPECT_TRUE(GameConfig::IsInstallPlay);
  EXPECT_FLOAT_EQ(store.GetFloat(GameConfig::versionNow), 1.5f);
  // The fixture's platform gives no country code, and the word "null" is stored in its place.
  EXPECT_EQ(store.GetString(GameConfig::kCountryCodeKey), "null");
}

TEST_F(StartUpFixture, LaterRunKeepsTheFunnelAndTheRemindCounter) {
  store.SetInt(GameConfig::IsFirstIn, 2);
  store.SetFloat(GameConfig::versionNow, 1.5f);
  // The stored version equals the running one, so the counter must survive the start.
  store.SetInt(GameConfig::VersionRemindCount, 1);
  setup.appVersion = "1.5";
  Start();
  EXPECT_EQ(store.GetInt(GameConfig::IsFirstIn), 2);
  EXPECT_FALSE(GameConfig::IsInstallPlay);
  EXPECT_EQ(store.GetInt(GameConfig::VersionRemindCount), 1);
  EXPECT_TRUE(std::find(events.begin(), events.end(), "PageLoading") == events.end());
}

TEST_F(StartUpFixture, RemindTimesByStoredVersion) {
  struct Case {
    const char* version;
    int expected;
  };
  // Compared without the dot: "1.5" matches 15 and "1.4" matches 14 in the list "14,15", giving 2.
  // "1.6" would be 16, which is not listed, so the result is 0 and the stored counter is cleared.
  for (Case c : {Case{"1.5", 2}, Case{"1.4", 2}, Case{"1.6", 0}}) {
    store.DeleteAll();
    store.SetInt(GameConfig::VersionRemindCount, 1);
    setup.appVersion = c.version;
    GameConfig* gc = Make();
    world.StepFrames(1);
    gc->UpdateAppEditor(ConfigText(1));
    EXPECT_EQ(gc->GetRemindTimes(), c.expected) << c.version;
    if (c.expected == 0) EXPECT_EQ(store.GetInt(GameConfig::VersionRemindCount), 0);
    // Removed before the next round, so two controllers never work on the same store.
    gc->Destroy();
    world.StepFrames(1);
  }
}

TEST_F(StartUpFixture, FirstStartNeverTriesTheOpenAd) {
  EnableOpenAd();
  // Takes back only the stored key and leaves the advert itself available, so the key alone
  // decides the outcome.
  store.DeleteKey(GameConfig::kHaveShowInterstitialKey);
  Start();
  EXPECT_FALSE(config->showOpenAd);
  RunSeconds(6);
  EXPECT_EQ(adsShown, 0);
  EXPECT_EQ(activations, 1);
}

TEST_F(StartUpFixture, OpenAdLoadingLateIsShownAtTheEndOfTheBar) {
  EnableOpenAd();
  Start();
  EXPECT_TRUE(config->showOpenAd);
  RunSeconds(1.5);  // Init has finished and waits for the advert
  EXPECT_TRUE(config->sceneReady);
  // The bar alone would have finished after about 1.1 s, so at 1.5 s only the wait for the advert
  // holds the game back.
  EXPECT_EQ(activations, 0);
  adLoaded();
  RunSeconds(0.2);
  EXPECT_EQ(adsShown, 1);
  EXPECT_EQ(activations, 1);
  RunSeconds(5);  // the 5 s timer was cancelled with the advert shown
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(adsShown, 1);
}

TEST_F(StartUpFixture, OpenAdThatNeverLoadsOpensTheGameAfterFiveSeconds) {
  EnableOpenAd();
  Start();
  // 4.8 s and then 5.2 s bracket the five-second timer.
  RunSeconds(4.8);
  EXPECT_EQ(activations, 0);
  RunSeconds(0.4);
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(adsShown, 0);
}

TEST_F(StartUpFixture, AdRemovalMeansNoOpenAdAndNoTimer) {
  EnableOpenAd();
  // Everything else allows the advert, so this key alone must stop it. Without the timer the game
  // opens at the bar's usual pace.
  store.SetInt(GameConfig::kAdRemovalKey, 1);
  Start();
  EXPECT_FALSE(config->showOpenAd);
  EXPECT_FALSE(config->IsInvoking("OpenAdMaxWait"));
  RunSeconds(1.5);
  EXPECT_EQ(activations, 1);
}

// The 4096-byte body exceeds the limit of 1024 given as the third argument, and the error text
// must name that limit.
TEST(CurlRequestTest, OversizedAnswerIsRefused) {
  test::LocalHttpServer server(200, std::string(4096, 'x'));
  CurlRequest request(server.BaseUrl() + "/big", 5, 1024);
  request.WaitUntilDone();
  EXPECT_FALSE(request.Succeeded());
  EXPECT_NE(request.Error().find("1024"), std::string::npos);
}

}  // namespace
}  // namespace letterfall
