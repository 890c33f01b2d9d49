// The advert policy on the desktop ad network: the interstitial rules and
// spacing, the banner rule, ad removal, the rewarded video's three endings
// and the app-open advert.
#include <gtest/gtest.h>

#include "AdFixture.h"
#include "monetisation/AdController.h"
#include "monetisation/ObjLayoutBannerAD.h"
#include "screens/PlayModes.h"

namespace letterfall::testing {
namespace {

// storedTime and secondsAgo work together: "ago" is replaced by the fixture clock's time less
// secondsAgo, and other text is stored as it stands. A negative secondsAgo gives a moment in the
// future.
struct InterstitialCase {
  const char* name;
  int unlocked, lastPlayed;
  int storedLevel;         // < 0: never stored (default 1)
  const char* storedTime;  // nullptr: absent; "" empty; else seconds ago, or text
  int secondsAgo;
  bool adRemoval;
  bool expected;
};

// Both spacings must hold. With level 5 stored, level 6 is one level on and refused, while level 7
// is two on and then needs 60 seconds: 30 is too few, exactly 60 is enough. A clock set back gives
// -30, which also counts as too soon.
TEST(AdPolicyTest, InterstitialRulesOfTheConfiguration) {
  // after_level 5, time_restrict 60, two levels between interstitials.
  const InterstitialCase cases[] = {
      {"below after_level", 4, 4, -1, nullptr, 0, false, false},
      {"at after_level, default level key 1", 5, 5, -1, nullptr, 0, false, true},
      {"one level after the last", 6, 6, 5, "ago", 100, false, false},
      {"two levels after, time passed", 7, 7, 5, "ago", 100, false, true},
      {"two levels after, too soon", 7, 7, 5, "ago", 30, false, false},
      {"exactly time_restrict", 7, 7, 5, "ago", 60, false, true},
      {"clock set back", 9, 9, 5, "ago", -30, false, false},
      {"empty moment counts as never", 7, 7, 5, "", 0, false, true},
      {"damaged moment counts as never", 7, 7, 5, "yesterday-ish", 0, false, true},
      {"ad removal bought", 9, 9, -1, nullptr, 0, true, false},
  };
  for (const InterstitialCase& c : cases) {
    // A new fixture per case keeps stored keys from reaching the next one. No frames are stepped,
    // so the rule is asked before any advert has loaded.
    AdFixture f;
    f.Level(c.unlocked, c.lastPlayed);
    // The key is left absent for -1, so that the client's own default level is what gets tested.
    if (c.storedLevel >= 0) f.store.SetInt(ADClient::lastShowInterstitialLevelKey, c.storedLevel);
    if (c.storedTime) {
      std::string text = c.storedTime;
      if (text == "ago") text = f.clock.Now().AddSeconds(-c.secondsAgo).ToGeneralString();
      f.store.SetString(ADClient::lastShowInterstitialTimeKey, text);
    }
    if (c.adRemoval) f.store.SetInt(ADClient::kAdRemovalKey, 1);
    EXPECT_EQ(f.ads().ShouldShowInterstitialAD(), c.expected) << c.name;
  }
}

// Nothing is stored at the start, so level 5 is four past the default level 1 and no time limit
// applies. The steps after that follow one interstitial from the request to its completion event
// and on to the next refusal.
TEST(AdPolicyTest, InterstitialShowsRecordsItsSpacingAndClosesAfterItsCountdown) {
  AdFixture f;
  f.Ready();
  f.Level(5, 5);
  f.ads().TryShowInterstitialAD();
  f.world.StepFrames(2);
  ASSERT_NE(f.Showing(), nullptr);
  EXPECT_EQ(f.Showing()->kind(), AdvertOverlay::Kind::Interstitial);
  EXPECT_EQ(f.ads().interstitialsShown, 1);
  EXPECT_EQ(f.store.GetInt(ADClient::lastShowInterstitialLevelKey), 5);
  EXPECT_FALSE(f.store.GetString(ADClient::lastShowInterstitialTimeKey).empty());
  EXPECT_TRUE(f.data->HaveShowInterstitial());
  EXPECT_EQ(f.data->CompleteAdDisplayCount(), 1);
  EXPECT_FALSE(f.Showing()->Closable());  // not before its countdown ends
  // Reported once each: the readiness asked (loaded), the show asked, on screen.
  EXPECT_EQ(f.readyAsked, 1);
  EXPECT_EQ(f.readyLoaded, 1);
  EXPECT_EQ(f.interShowing, 1);
  EXPECT_EQ(f.interPresented, 1);
  f.world.StepSeconds(5.1);
  f.CloseAdvert();
  // Completion is not reported on closing but about a second later, so the count is still 0 one
  // frame after the close.
  EXPECT_EQ(f.interstitialDone, 0);
  f.world.StepSeconds(1.1);
  EXPECT_EQ(f.interstitialDone, 1);
  // The spacing now holds the next one back until level 7.
  f.Level(6, 6);
  // Level 6 is only one past the stored 5, so the request is refused.
  f.ads().TryShowInterstitialAD();
  f.world.StepFrames(2);
  EXPECT_EQ(f.Showing(), nullptr);
}

// Two separate reasons for an empty screen: the network has no advert to give, or the player has
// bought something.
TEST(AdPolicyTest, NoInterstitialWithoutFillOrForAPayingPlayer) {
  {
    AdFixture f({.fill = false});
    f.Ready();
    f.Level(5, 5);
    f.ads().TryShowInterstitialAD();
    f.world.StepFrames(2);
    EXPECT_EQ(f.Showing(), nullptr);
    // Nothing stored: the next completed level tries again.
    EXPECT_FALSE(f.store.HasKey(ADClient::lastShowInterstitialLevelKey));
  }
  AdFixture f;
  f.Ready();
  f.Level(5, 5);
  f.data->SetIAPCount(1);  // a coin pack bought, ads not removed
  // The rule itself still says yes after a purchase. The paying player is held back in
  // TryShowInterstitialAD, so a caller that asks only the rule does not learn of it.
  EXPECT_TRUE(f.ads().ShouldShowInterstitialAD());
  f.ads().TryShowInterstitialAD();
  f.world.StepFrames(2);
  EXPECT_EQ(f.Showing(), nullptr);
  // Reads as an implication: if the banner is due, it must be visible.
  EXPECT_TRUE(f.ads().BannerVisible() || !f.ads().ShouldShowBannerAD());
}

// The unlocked level must be above after_level, unlike the interstitial, which is already allowed
// at the same number. Once the banner has started, later changes to the configuration do not take
// it away.
TEST(AdPolicyTest, BannerRuleIsStickyAndStartsOncePerRun) {
  AdFixture f;
  f.Level(5, 5);
  f.Ready();
  EXPECT_FALSE(f.ads().ShouldShowBannerAD());  // after_level 5 >= unlocked 5
  EXPECT_EQ(f.bannerAbout, 0);
  f.data->SetUnlockLevel(6);  // the unlocked-level change starts it
  EXPECT_EQ(f.bannerAbout, 1);
  // The about-to-show event comes at once with the level change, but the banner needs about a
  // second to reach the screen.
  f.world.StepSeconds(1.1);
  EXPECT_TRUE(f.network->BannerOnScreen());
  EXPECT_FLOAT_EQ(f.ads().UIBannerAdHeight(), 150);  // 50 dp of a 1080-pixel-wide phone
  // With a limit of 50, level 6 would no longer qualify afresh; the answer stays true because the
  // banner has already started.
  f.config.banner_ads.after_level = 50;
  EXPECT_TRUE(f.ads().ShouldShowBannerAD());
  f.data->SetUnlockLevel(7);
  EXPECT_EQ(f.bannerAbout, 1);
  // Hiding and showing again take effect at once, with no frame between.
  f.ads().SetBannerPM(false);
  EXPECT_FALSE(f.network->BannerOnScreen());
  f.ads().SetBannerPM(true);
  EXPECT_TRUE(f.network->BannerOnScreen());
}

TEST(AdPolicyTest, AdRemovalHidesTheBannerAndStopsEveryAdvert) {
  AdFixture f;
  f.Level(9, 9);
  f.Ready();
  ASSERT_TRUE(f.network->BannerOnScreen());
  f.ads().SetDontShowADEveryAgain(false);  // does nothing
  EXPECT_EQ(f.removed, 0);
  f.ads().SetDontShowADEveryAgain(true);
  EXPECT_EQ(f.removed, 1);
  EXPECT_EQ(f.store.GetInt(ADClient::kAdRemovalKey), 1);
  EXPECT_FALSE(f.network->BannerOnScreen());
  EXPECT_FALSE(f.ads().ShouldShowBannerAD());
  // A request to show the banner must not undo the removal.
  f.ads().SetBannerPM(true);
  EXPECT_FALSE(f.network->BannerOnScreen());
  // Level 9 with nothing stored would pass the spacing rules, so only the removal can keep the
  // screen empty here.
  f.ads().TryShowInterstitialAD();
  f.world.StepFrames(2);
  EXPECT_EQ(f.Showing(), nullptr);
}

// The ending chosen for a case sets up the fixture as well as the steps: BrokeOff goes in through
// the network's videoCompletes setting, and NoneReady comes from leaving out Ready().
enum class VideoEnd { Watched, ClosedEarly, BrokeOff, NoneReady };

TEST(AdPolicyTest, RewardedVideoCompletesOnceOrIsInterrupted) {
  struct Case {
    const char* name;
    VideoEnd end;
    int completed, interrupted;
  } cases[] = {{"watched to the end", VideoEnd::Watched, 1, 0},
               {"closed before the end", VideoEnd::ClosedEarly, 0, 1},
               {"the video broke off", VideoEnd::BrokeOff, 0, 1},
               {"no video ready", VideoEnd::NoneReady, 0, 1}};
  for (const Case& c : cases) {
    AdFixture f({.videoCompletes = c.end != VideoEnd::BrokeOff});
    if (c.end != VideoEnd::NoneReady) f.Ready();
    EXPECT_EQ(f.ads().RewardVideoReady(), c.end != VideoEnd::NoneReady) << c.name;
    f.ads().rewardType = RewardType::Icon;
    f.ads().TryShowRewardVideo();
    f.world.StepFrames(1);
    switch (c.end) {
      case VideoEnd::Watched:
        // The video on screen is used up, so it no longer counts as ready.
        EXPECT_FALSE(f.ads().RewardVideoReady());
        // Long enough for the video to finish; the early close below comes after only 3 seconds.
        f.world.StepSeconds(15.1);
        f.CloseAdvert();
        break;
      case VideoEnd::ClosedEarly:
        f.world.StepSeconds(3);
        f.CloseAdvert();
        break;
      case VideoEnd::BrokeOff:
        // No CloseAdvert here: a broken-off video leaves the screen by itself.
        f.world.StepSeconds(8);
        EXPECT_EQ(f.Showing(), nullptr) << c.name;
        break;
      case VideoEnd::NoneReady:
        break;
    }
    // The outcome events arrive about a second after the advert is gone, so the counts are read
    // only after this wait.
    f.world.StepSeconds(1.1);
    EXPECT_EQ(f.completed, c.completed) << c.name;
    EXPECT_EQ(f.interrupted, c.interrupted) << c.name;
    EXPECT_EQ(f.videoDone, c.completed) << c.name;
    EXPECT_EQ(f.videoStarted, c.end == VideoEnd::NoneReady ? 0 : 1) << c.name;
    // The placement's mark must outlast the ending, since listeners may need it to tell whose
    // video has ended.
    EXPECT_EQ(f.ads().rewardType, RewardType::Icon) << c.name;
    if (c.end != VideoEnd::NoneReady) {
      // Interrupted videos count as displayed too, although they pay nothing.
      EXPECT_EQ(f.data->CompleteAdDisplayCount(), 1) << c.name;
      // The library loads the next video by itself.
      f.world.StepSeconds(1.1);
      EXPECT_TRUE(f.ads().RewardVideoReady()) << c.name;
    }
  }
}

TEST(AdPolicyTest, AppOpenAdvertLoadsShowsAndCloses) {
  AdFixture f;
  int loaded = 0, shown = 0, closed = 0;
  // Declared after the counters and the fixture, so the connections are dropped before anything
  // they use is destroyed.
  engine::ScopedConnections share;
  share += f.ads().OpenAdLoaded().Connect([&] { ++loaded; });
  share += f.ads().OpenAdShown().Connect([&] { ++shown; });
  share += f.ads().OpenAdClosed().Connect([&] { ++closed; });
  f.ads().ShowOpenAd();  // nothing held yet: "No splash ad cached"
  EXPECT_EQ(f.Showing(), nullptr);
  f.ads().LoadOpenAd();
  f.world.StepSeconds(1.1);
  EXPECT_EQ(loaded, 1);
  f.ads().ShowOpenAd();
  f.world.StepFrames(1);
  ASSERT_NE(f.Showing(), nullptr);
  EXPECT_EQ(f.Showing()->kind(), AdvertOverlay::Kind::OpenAd);
  EXPECT_TRUE(f.ads().isShowingAd);
  EXPECT_EQ(shown, 1);
  f.world.StepSeconds(3.1);
  f.CloseAdvert();
  f.world.StepFrames(1);
  EXPECT_FALSE(f.ads().isShowingAd);
  // One showing uses up the held advert; another needs a new LoadOpenAd.
  EXPECT_FALSE(f.ads().OpenAdHeld());
  EXPECT_EQ(closed, 1);

  AdFixture empty({.fill = false});
  empty.ads().LoadOpenAd();
  empty.world.StepSeconds(1.1);
  empty.ads().ShowOpenAd();
  empty.world.StepFrames(1);
  EXPECT_EQ(empty.Showing(), nullptr);
}

// The front end stores the same spacing as a direct call on the client, but HaveShowInterstitial
// stays false, where the direct call sets it.
TEST(AdPolicyTest, SceneFrontEndShowsWithoutMarkingTheAppOpenAdvert) {
  AdFixture f;
  auto* front = f.world.Root().CreateChild<AdController>(f.ads(), *f.events);
  f.Ready();
  f.Level(5, 5);
  front->TryShowInterstitialAD();
  f.world.StepFrames(2);
  ASSERT_NE(f.Showing(), nullptr);
  EXPECT_EQ(f.store.GetInt(ADClient::lastShowInterstitialLevelKey), 5);
  EXPECT_FALSE(f.data->HaveShowInterstitial());
}

TEST(AdPolicyTest, ClueLayoutElementMakesRoomForTheBanner) {
  AdFixture f;
  FixedPlayModes modes;
  // A reference into modes, so the change made further down is seen by the element that was given
  // modes.
  bool& clue = modes.clue;
  // Starts at a value no slide ends on, so a missing report would fail the check.
  float slideEnd = -1;
  auto* element = f.world.Root().CreateChild<engine::Node>("Tray");
  auto* room =
      f.world.Root().CreateChild<ObjLayoutBannerAD>(*element, 40.0f, f.ads(), *f.events, modes);
  engine::ScopedConnections heard;
  heard += room->SlideEnd().Connect([&](float y) { slideEnd = y; });
  f.Level(9, 9);
  f.Ready();  // the banner starts: normal mode leaves the element alone
  EXPECT_FLOAT_EQ(element->anchoredPosition.y, 0);
  clue = true;
  f.ads().SetDontShowADEveryAgain(true);  // the gap closes
  EXPECT_FLOAT_EQ(element->anchoredPosition.y, 40);
  EXPECT_FLOAT_EQ(slideEnd, 40);
  // The screen laying itself out again moves the element back; the room is
  // made again after it.
  engine::Signal<void()> laidOut;
  room->Follow(laidOut.AsSink());
  element->anchoredPosition.y = 5;
  laidOut.Raise();
  // The result is 40 and not 45: the place is set outright, not added to the 5, so repeated
  // layouts do not pile up.
  EXPECT_FLOAT_EQ(element->anchoredPosition.y, 40);
}

}  // namespace
}  // namespace letterfall::testing
