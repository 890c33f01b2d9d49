#pragma once
// GuideViewController: decides when each first-play guide shows and shows
// it over the screens, on the guide canvas ("Guide/GuideCanvas", drawn
// above the screens and below the lifted tray keys, board cells and
// buttons). Each guide shows once per install: its key is set in the store
// the moment it is scheduled and never cleared. Guides raise
// onGuideViewPresent / onGuideViewDismiss with their type, which the board,
// tray, swipe input and screen buttons follow. What the guides ask of the
// game and ask it to do comes through GuideContext and GuideActions, given
// at construction with the screen events it listens to. One per main screen
// set, registered as Instance (for the dump); owns its canvas and the guides
// on it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/LanguageType.h"
#include "engine/KeyValueStore.h"
#include "engine/Signal.h"
#include "engine/SingleInstance.h"

namespace letterfall {

class GUIEventHandler;
class GameEventController;
class GameInfoHolder;
class GuideViewController;
class GuideViewScript;
class LetterTray;
class PickedUpLetterHandler;

// The play screen's parts the tracing guides work on: the judge of the
// swiped words, the level in play, the tray's keys and the board's events.
// A part is null while the play screen is not built.
struct GuidePlayBoard {
  PickedUpLetterHandler* judge = nullptr;
  GameInfoHolder* holder = nullptr;
  LetterTray* tray = nullptr;
  GameEventController* hub = nullptr;
};

// What the guides ask of the game: the play screen, progress, the banner.
class GuideContext {
 public:
  virtual ~GuideContext() = default;
  virtual int LevelInPlay() const = 0;  // order of the level on the play screen, 0: none
  virtual int UnlockLevel() const = 0;
  virtual LanguageType Language() const = 0;
  // The play screen is the one presented (a delayed play guide checks it).
  virtual bool PlayScreenShown() const = 0;
  virtual bool IsClueMode() const = 0;
  virtual float BannerHeight() const = 0;  // 0 while no banner shows
  virtual GuidePlayBoard PlayBoard() const = 0;
};

// What the guides ask the game to do.
class GuideActions {
 public:
  virtual ~GuideActions() = default;
  // The popup in front steps aside while a guide shows, and comes back.
  virtual void HideForegroundPopup() = 0;
  virtual void ShowForegroundPopup() = 0;
  // The finished-series guide's button.
  virtual void GoToSecondSeries() = 0;
  // The ad-removal offer's button.
  virtual void OpenRemoveAds() = 0;
  // The clue mode's card-exchange guide 1 or 2 (null outside that mode);
  // the first hands over to the second through `guides`.
  virtual std::unique_ptr<GuideViewScript> ExchangeClueCardGuide(int which,
                                                                 GuideViewController& guides) = 0;
};

class GuideViewController : public engine::SingleInstance<GuideViewController> {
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

  using TextLookup =
      std::function<std::string(const std::string& key, const std::string& fallback)>;

  // What the clue mode adds, filled by that feature before the guides are
  // built: its mode flag and its two card-exchange guides (1 or 2).
  struct ClueGuides {
    std::function<bool()> isClueMode;
    std::function<std::unique_ptr<GuideViewScript>(int which, GuideViewController& guides)>
        exchangeCardGuide;
  };

  // `text` gives the language texts (empty: the defaults). The store, the
  // events, the context and the actions outlive the controller.
  GuideViewController(engine::KeyValueStore& store, GUIEventHandler& events, GuideContext& context,
                      GuideActions& actions, TextLookup text = {});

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
  // The guide in front, null when none.
  GuideViewScript* FrontGuide() const;
  const GuideContext& Context() const { return context_; }
  std::string Text(const std::string& key, const std::string& fallback) const;

 protected:
  void OnStart() override;

 private:
  // Sets `key` and answers true when it was not set yet.
  bool TakeOnce(std::string_view key);
  void Present(std::unique_ptr<GuideViewScript> guide);
  bool IsClue() const { return context_.IsClueMode(); }

  engine::KeyValueStore& store_;
  GUIEventHandler& events_;
  GuideContext& context_;
  GuideActions& actions_;
  TextLookup text_;
  engine::ScopedConnections connections_;
};

}  // namespace letterfall
