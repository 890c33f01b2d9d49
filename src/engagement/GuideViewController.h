#pragma once
// GuideViewController: decides when each first-play guide shows and shows
// it over the screens, on the guide canvas ("Guide/GuideCanvas", drawn
// above the screens and below the lifted tray keys, board cells and
// buttons). Each guide shows once per install: its key is set in the store
// the moment it is scheduled and never cleared. Guides raise
// onGuideViewPresent / onGuideViewDismiss with their type, which the board,
// tray, swipe input and screen buttons follow. One per main screen set,
// registered as Instance; owns its canvas and the guides on it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/LanguageType.h"
#include "engine/KeyValueStore.h"
#include "engine/Signal.h"
#include "progress/RegisteredInstance.h"

namespace letterfall {

class GuideViewScript;

class GuideViewController : public RegisteredInstance<GuideViewController> {
 public:
  static constexpr std::string_view kFirstPlayLevel1 = "First_Play_Level_1";
  static constexpr std::string_view kFirstPlayLevel3 = "First_Play_Level_3";
  static constexpr std::string_view kFirstPlayLevel8 = "First_Play_Level_8";
  static constexpr std::string_view kExchangeGuide1 = "HasShowExChangeGuideKey_1";
  static constexpr std::string_view kFirstCloseInterstitial = "First_Close_interstitial_ad";
  static constexpr std::string_view kFirstBonusWord = "First_onBonusWordReveal";
  static constexpr std::string_view kFirstFinishSeries = "first_FinishSeries_AtChapterSelectPage";
  static constexpr double kPlayGuideDelay = 0.6;
  static constexpr double kExchangeGuideDelay = 0.8;
  static constexpr double kRemoveAdDelay = 0.2;
  static constexpr double kFinishSeriesDelay = 0.5;
  static constexpr double kSecondGuideDelay = 0.5;
  static constexpr int kFinishSeriesGuideBelowLevel = 6;
  static constexpr int kCanvasSortingOrder = 11;

  using TextLookup =
      std::function<std::string(const std::string& key, const std::string& fallback)>;

  struct Sources {
    engine::KeyValueStore* store = nullptr;  // required
    TextLookup text;                         // language texts; empty: the defaults
    std::function<int()> levelInPlay;        // order of the level on the play screen
    std::function<bool()> isClueMode;
    std::function<LanguageType()> language;
    std::function<int()> unlockLevel;
    // The play screen is the one presented (a delayed play guide checks it).
    std::function<bool()> playScreenShown;
    std::function<float()> screenRatio;   // the screen aspect factor, at most 1
    std::function<float()> bannerHeight;  // 0 while no banner shows
    std::function<void()> hideForegroundPopup;
    std::function<void()> showForegroundPopup;
    // The finished-series guide's button: the second series of the first
    // chapter becomes current and the level list opens.
    std::function<void()> goToSecondSeries;
    std::function<void()> openRemoveAds;  // the ad-removal offer's button
    // The clue mode's card-exchange guides, made by that feature: 1 or 2.
    std::function<std::unique_ptr<GuideViewScript>(int which)> exchangeClueCardGuide;
  };

  explicit GuideViewController(Sources sources);

  engine::Signal<void(const std::string&)> onGuideViewPresent;
  engine::Signal<void(const std::string&)> onGuideViewDismiss;
  engine::Node* guideCanvas = nullptr;

  // ---- Triggers ----
  void onEnterPlayGameView();
  void onInterstitialCompleted();
  void onBonusWordReveal();
  void onFinishSeriesAtChapterSelectPage();
  void SetFinishSeriesAtChapterSelectPageFlag();
  // The play screen goes: pending play guides are dropped and those on
  // screen removed.
  void DismissPlayGuides();

  // ---- Show operations ----
  void ShowPlayGuideView_1();
  void ShowPlayGuideView_2();
  void ShowUseShuffleOrHintGuideView();
  void ShowFirstMeetStarWordView();
  void ShowFirstFoundBonusWordView();
  void ShowFirstCompleteOneSeriesView();
  void ShowRemoveAdView();
  void ShowExchangeClueCardGuide_1();
  void ShowExchangeClueCardGuide_2();
  // The first tracing guide's word was swiped: the second follows 0.5 s
  // later, in the place of the first.
  void HandOverToSecondGuide();

  void DestroyGuideView();
  void GuideViewPresent(const std::string& type) { onGuideViewPresent.Raise(type); }
  void GuideViewDismiss(const std::string& type) { onGuideViewDismiss.Raise(type); }
  void HideForegroundPopup();
  void ShowForegroundPopup();

  // Name of the guide in front, empty when none.
  std::string GuideOnScreen() const;
  const Sources& sources() const { return sources_; }
  std::string Text(const std::string& key, const std::string& fallback) const;

 protected:
  void OnStart() override;

 private:
  // Sets `key` and answers true when it was not set yet.
  bool TakeOnce(std::string_view key);
  void Present(std::unique_ptr<GuideViewScript> guide);
  bool IsClue() const { return sources_.isClueMode && sources_.isClueMode(); }

  Sources sources_;
  engine::ScopedConnections connections_;
};

}  // namespace letterfall
