// The video placements of the free-coins panel and the play screen's video
// button, with the coin manager paying the video's coins: one payout per
// completed video, none for an interrupted one, and a panel that can always
// be closed; the store popup offering free coins when closed without a buy.
#include <gtest/gtest.h>

#include "../screens/TopLevelScreens.h"
#include "AdFixture.h"
#include "monetisation/Checkout.h"
#include "monetisation/IAPViewController.h"
#include "monetisation/RewardVideoBtn.h"
#include "monetisation/RewardVideoFreeCoinView.h"
#include "monetisation/StoreContext.h"
#include "progress/PlayerCoinManager.h"

namespace letterfall::testing {
namespace {

// The store's context over the fixture's configuration: fallback texts, no
// prices, the low end of every random range, no sound.
struct FixtureStore final : StoreContext {
  explicit FixtureStore(const ConfigClass& config) : config(config) {}
  std::string Text(const std::string&, const std::string& fallback) const override {
    return fallback;
  }
  std::string Price(int) const override { return ""; }
  bool ConfigReady() const override { return true; }
  float VideoRewardCoins() const override { return config.video_reward_coins; }
  // The low end makes every random choice repeatable, so amounts and waits do not vary between
  // runs.
  float RandomRange(float lo, float) override { return lo; }
  void PlaySound(const std::string&) override {}
  // A reference, not a copy: PlacementFixture sets video_reward_coins to 25 after this object is
  // built, and the screens must see that value.
  const ConfigClass& config;
};

// Puts the panel and the button side by side on one advert client, so a test can check that a
// video paid for one of them leaves the other alone.
struct PlacementFixture : AdFixture {
  engine::Node* counter = world.Root().CreateChild<engine::Node>("CoinTarget");
  FixtureStore shop{config};
  RewardVideoFreeCoinView* panel = nullptr;
  RewardVideoBtn* button = nullptr;
  engine::ScopedConnections videoPaid;

  explicit PlacementFixture(SimulatedAdNetwork::Settings settings = {}) : AdFixture(settings) {
    config.video_reward_coins = 25;
    // As the wiring does: a finished video pays through the coin rules.
    auto* coins = world.Root().CreateChild<PlayerCoinManager>(*data, config, context);
    // The coins are paid here and not by the panel or the button. A second connection like this
    // one would pay each video twice.
    videoPaid +=
        events->onRewardVideoCompleted.Connect([coins] { coins->PlayerWatchRewardVideo(); });
    panel = world.Root().CreateChild<RewardVideoFreeCoinView>(ads(), *events, shop, counter);
    button = world.Root().CreateChild<RewardVideoBtn>(ads(), *events, shop, counter);
    world.StepFrames(1);
  }
  int Coins() { return static_cast<int>(data->CoinBalance()); }
  // Plays past the video's end, closes it, then waits for the completion event, which follows
  // about a second after the close. Needs an advert on screen, as CloseAdvert asserts one.
  void WatchToTheEnd() {
    world.StepSeconds(15.1);
    CloseAdvert();
    world.StepSeconds(1.1);
  }
  int FlyingCoins() { return static_cast<int>(CountNamed(world.Root(), "Coin")); }
  // Searches the whole tree below the node, not counting the node itself. A child being destroyed
  // is not counted, but its own children are still searched.
  static size_t CountNamed(const engine::Node& node, const char* name) {
    size_t n = 0;
    for (const engine::Node* child : node.Children())
      n += (child->Name() == name && !child->IsDestroying()) + CountNamed(*child, name);
    return n;
  }
};

TEST(PlacementsTest, FreeCoinsPanelWithoutAVideoStaysClosable) {
  PlacementFixture f;  // the bridge has not started: no video
  f.panel->SetActive(true);
  f.world.StepFrames(1);
  f.panel->ShowVideo();
  // The refused request leaves the flag false, and that keeps CloseView working; with a video
  // asked for, the panel ignores it.
  EXPECT_FALSE(f.panel->didShowVideo);
  EXPECT_EQ(f.Showing(), nullptr);
  f.panel->CloseView();
  // Closing is not checked at once: the panel is given a second to go.
  f.world.StepSeconds(1);
  EXPECT_FALSE(f.panel->ActiveSelf());
}

TEST(PlacementsTest, FreeCoinsPanelPaysOnceForACompletedVideoAndCloses) {
  PlacementFixture f;
  f.Ready();
  const int before = f.Coins();
  f.panel->SetActive(true);
  f.world.StepFrames(1);
  EXPECT_NE(f.panel->msg->text.find("25"), std::string::npos);
  EXPECT_FLOAT_EQ(f.panel->coinRect->anchoredPosition.x, -18);  // 10 <= 25 < 100
  f.panel->ShowVideo();
  f.panel->ShowVideo();  // one request
  f.world.StepFrames(1);
  ASSERT_NE(f.Showing(), nullptr);
  f.panel->CloseView();  // dead while the video is asked for
  EXPECT_TRUE(f.panel->ActiveSelf());
  f.WatchToTheEnd();
  // One payout of 25 although ShowVideo was called twice; two requests taken would have given 50.
  EXPECT_EQ(f.Coins(), before + 25);
  EXPECT_EQ(f.ads().rewardType, RewardType::Dialog);
  EXPECT_GT(f.FlyingCoins(), 0);
  EXPECT_FALSE(f.button->Shown() && f.FlyingCoins() > 5);  // only the panel's coins fly
  // Nobody calls CloseView again: the panel closes by itself after the payout.
  f.world.StepSeconds(1.5);
  EXPECT_FALSE(f.panel->ActiveSelf());
  EXPECT_EQ(f.completed, 1);
}

TEST(PlacementsTest, FreeCoinsPanelClosesWhenTheVideoIsInterrupted) {
  PlacementFixture f({.videoCompletes = false});
  f.Ready();
  const int before = f.Coins();
  f.panel->SetActive(true);
  f.world.StepFrames(1);
  f.panel->ShowVideo();
  // Ten seconds cover the break-off and the delayed interruption event, after which the panel must
  // have closed without a call to CloseView.
  f.world.StepSeconds(10);
  EXPECT_EQ(f.Coins(), before);
  EXPECT_FALSE(f.panel->ActiveSelf());
}

TEST(PlacementsTest, VideoButtonShowsWithAVideoAndPaysOnlyItsOwnPlacement) {
  PlacementFixture f;
  EXPECT_FALSE(f.button->Shown());
  f.Ready();
  ASSERT_TRUE(f.button->Shown());
  EXPECT_EQ(f.button->rewardText->text, "+ 25");
  f.panel->SetActive(true);  // open elsewhere: it must ignore the button's video
  f.world.StepFrames(1);
  const int before = f.Coins();
  f.button->OnRewardBtnClick();
  // The button hides within the click itself, before any frame, so a second press has nothing to
  // hit.
  EXPECT_FALSE(f.button->Shown());
  f.world.StepFrames(1);
  // The click marks the video as Icon where the panel marks its own as Dialog. The open panel can
  // tell them apart by this, so it neither closes nor claims the reward.
  EXPECT_EQ(f.ads().rewardType, RewardType::Icon);
  f.WatchToTheEnd();
  EXPECT_EQ(f.Coins(), before + 25);
  EXPECT_TRUE(f.panel->ActiveSelf());
  f.world.StepSeconds(1.1);  // the next video has loaded
  EXPECT_TRUE(f.button->Shown());
}

// The samples have one to six digits, and the icon moves right with each further digit: 5 gives
// -35, 25 gives -18 and 500000 gives 51. Zero and 2000000 lie outside the table and return false.
TEST(PlacementsTest, FreeCoinsIconPlaceByAmount) {
  const std::pair<int, float> cases[] = {{5, -35},   {25, -18},   {500, 0},
                                         {5000, 16}, {50000, 33}, {500000, 51}};
  for (auto [coins, x] : cases) {
    // No expected place is 999, so a call that returned true without writing would fail.
    float got = 999;
    EXPECT_TRUE(RewardVideoFreeCoinView::IconX(coins, &got)) << coins;
    EXPECT_FLOAT_EQ(got, x) << coins;
  }
  float untouched = 7;
  EXPECT_FALSE(RewardVideoFreeCoinView::IconX(0, &untouched));
  EXPECT_FALSE(RewardVideoFreeCoinView::IconX(2000000, &untouched));
}

// A checkout whose purchases complete at once, or never.
struct InstantCheckout : Checkout {
  bool completes = true;
  std::vector<int> bought;
  void Buy(int productIndex, std::function<void()> succeeded) override {
    bought.push_back(productIndex);
    // Runs inside Buy, so the store hears of the success before its own call returns.
    if (completes) succeeded();
  }
};

// Only a ready video together with no purchase leads to the offer, and each case changes one of
// the two.
TEST(PlacementsTest, StoreClosedWithoutABuyOffersFreeCoinsWhenAVideoIsReady) {
  struct Case {
    bool videoReady, buy, offered;
  };
  for (const Case c :
       {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
    SCOPED_TRACE(std::string(c.videoReady ? "video" : "no video") + (c.buy ? ", bought" : ""));
    PlacementFixture f;
    if (c.videoReady) f.Ready();
    InstantCheckout checkout;
    TopLevelScreens top(f.world.Root());
    auto* store = f.world.Root().CreateChild<IAPViewController>(*top.views, checkout, f.ads(),
                                                                *top.scenes, *f.panel, f.shop);
    // A static flag that outlives the case, so it is set back at the end of the loop body. It is
    // set before SetActive because the panel height is read straight after.
    IAPViewController::showNormalView = false;
    store->SetActive(true);
    EXPECT_FLOAT_EQ(store->PanelHeight(), IAPViewController::kBaseHeight + 98);
    f.world.StepFrames(1);
    if (c.buy) {
      store->Buy(2);
      EXPECT_EQ(checkout.bought, std::vector<int>{2});
    } else {
      store->CloseView();
    }
    // The offer comes with a delay: the panel must still be closed after 0.4 seconds and may be
    // open at 0.6.
    f.world.StepSeconds(0.4);
    EXPECT_FALSE(f.panel->ActiveSelf());
    f.world.StepSeconds(0.2);
    EXPECT_EQ(f.panel->ActiveSelf(), c.offered);
    IAPViewController::showNormalView = true;
  }
  // The first argument is the same in both calls, so the scene alone decides.
  EXPECT_FALSE(IAPViewController::OffersFreeCoins(true, SceneType::GameComplete))
      << "the completion screen has a video button of its own";
  EXPECT_TRUE(IAPViewController::OffersFreeCoins(true, SceneType::GamePlay));
}

}  // namespace
}  // namespace letterfall::testing
