// The bridge's start against a scripted advert library: when its ready
// callback runs for each way the library answers (or does not), the single
// ad manager start, and library callbacks from other threads reaching the
// game only on the frame loop.
#include <gtest/gtest.h>

#include <thread>

#include "engine/World.h"
#include "monetisation/ConfigUtilityClient.h"

namespace letterfall {
namespace {

// A library that answers only when the test says so.
struct ScriptedLibrary : AdNetwork {
  bool pending = false;
  bool mediationAtOnce = false;
  int objectsMade = 0;
  int rewardQuestions = 0;
  std::function<void()> configUpdated, mediationReady;
  AdListener reward;

  void Initialize(const std::string&, std::function<void()> fn) override { configUpdated = fn; }
  bool CheckConfigUD() override { return pending; }
  void SetMaxMediationListener(std::function<void()> fn) override {
    mediationReady = fn;
    if (mediationAtOnce) fn();
  }
  bool CreateAdObjects() override {
    ++objectsMade;
    return true;
  }
  int GetSuggestBannerAdHeight() const override { return 150; }
  void ShowBanner(BannerPosition, AdListener) override {}
  void SetBannerVisibility(bool) override {}
  void SetBannerPosition(BannerPosition) override {}
  void LoadInterstitial(AdListener) override {}
  bool IsInterstitialLoaded() const override { return false; }
  bool ShowInterstitial() override { return false; }
  void LoadRewardVideo(AdListener listener) override { reward = listener; }
  bool IsRewardLoaded() const override {
    ++const_cast<ScriptedLibrary*>(this)->rewardQuestions;
    return true;
  }
  bool ShowReward() override { return false; }
  void LoadOpenAd(OpenAdListener) override {}
  bool ShowOpenAd() override { return false; }
  void Shutdown() override {}
};

// Runs the bridge on a host node's frame turns; records when it was ready.
struct Host : engine::Node {
  IConfigUtilityClient* bridge = nullptr;
  void OnUpdate(float dt) override { bridge->Update(dt); }
};

struct BridgeFixture {
  engine::World world;
  ScriptedLibrary library;
  ConfigUtilityClient bridge{library, {}};
  Host* host = world.Root().CreateChild<Host>();
  double readyAt = -1;

  BridgeFixture() { host->bridge = &bridge; }
  void Start() {
    bridge.initialize(host, [this] { readyAt = world.Time(); });
  }
};

TEST(BridgeTest, ReadyWhenTheLibraryIsOrAtTheTimeOuts) {
  struct Case {
    const char* name;
    bool pending, mediationAtOnce;
    double readyBy, notBefore;
  } cases[] = {
      {"no update pending, mediation ready at once: next frames", false, true, 2.5 / 60, 0},
      {"no update pending, mediation silent: 3 s", false, false, 3.05, 2.95},
      {"update pending, nothing answers: 6 s", true, false, 6.05, 5.95},
  };
  for (const Case& c : cases) {
    BridgeFixture f;
    f.library.pending = c.pending;
    f.library.mediationAtOnce = c.mediationAtOnce;
    f.Start();
    f.world.StepSeconds(7);
    EXPECT_GE(f.readyAt, c.notBefore) << c.name;
    EXPECT_LE(f.readyAt, c.readyBy) << c.name;
    EXPECT_TRUE(f.bridge.adCreatingFinished && f.bridge.maxFinished) << c.name;
    EXPECT_EQ(f.library.objectsMade, 1) << c.name;
  }
}

TEST(BridgeTest, LateConfigUpdateDoesNotStartTheAdManagerTwice) {
  BridgeFixture f;
  f.library.pending = true;
  f.Start();
  f.world.StepSeconds(3.5);  // the time-out started it
  EXPECT_EQ(f.library.objectsMade, 1);
  f.library.configUpdated();
  f.library.mediationReady();
  f.world.StepFrames(2);
  EXPECT_EQ(f.library.objectsMade, 1);
  EXPECT_GE(f.readyAt, 3.5);
}

TEST(BridgeTest, RewardQuestionsBeforeTheAdObjectsDoNotReachTheLibrary) {
  BridgeFixture f;
  f.library.pending = true;
  f.Start();
  EXPECT_FALSE(f.bridge.IsRewardLoaded());
  EXPECT_FALSE(f.bridge.ShowRewardAd());
  EXPECT_EQ(f.library.rewardQuestions, 0);
}

TEST(BridgeTest, CallbacksFromLibraryThreadsRunOnTheFrameLoop) {
  BridgeFixture f;
  f.library.mediationAtOnce = true;
  f.Start();
  f.world.StepFrames(2);
  f.bridge.LoadRewardVideo();
  ASSERT_TRUE(f.library.reward.onSuccess);
  int loaded = 0;
  std::thread::id raisedOn;
  auto watch = f.bridge.rewardListener->OnSuccess.Connect([&] {
    ++loaded;
    raisedOn = std::this_thread::get_id();
  });
  std::thread library([&] {
    for (int i = 0; i < 100; ++i) f.library.reward.onSuccess();
  });
  library.join();
  // Nothing of the game ran on the library's thread; the next frame runs all.
  EXPECT_EQ(loaded, 0);
  EXPECT_FALSE(f.bridge.IsRewardLoaded());
  f.world.StepFrames(1);
  EXPECT_EQ(loaded, 100);
  EXPECT_EQ(raisedOn, std::this_thread::get_id());
  EXPECT_TRUE(f.bridge.IsRewardLoaded());
  EXPECT_EQ(f.library.rewardQuestions, 0);  // answered from the events, never by asking
}

}  // namespace
}  // namespace letterfall
