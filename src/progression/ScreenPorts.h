#pragma once
// What the progression screens ask of the features around them, one small
// interface per role. Each is implemented by the feature itself or by a small
// adapter in that feature's wiring unit, and passed by reference when the
// screens are built (see ProgressionScreens::Needs), so a missing one does
// not compile. The screens own none of them.
#include <string>

#include "content/WordSeries.h"
#include "engine/Color.h"
#include "engine/DateTime.h"
#include "engine/Node.h"

namespace letterfall {

struct ProgressionContext;

// Sounds, series colours and the scenery behind the screens.
class ScreensLook {
 public:
  virtual ~ScreensLook() = default;
  virtual void PlaySound(const std::string& name) = 0;
  // The colour of a series: its theme colour (chapters 0-9) or its fill colour.
  virtual engine::Color SeriesColor(const WordSeries& series) = 0;
  virtual engine::Color CurrentSeriesTextColor() = 0;
  virtual void SetBackground() = 0;       // the current series' background picture
  virtual std::string SceneryName() = 0;  // the series whose scenery shows, for the dump
};

// The window the screens live in: its shape, the clock, leaving the game.
class ScreensHost {
 public:
  virtual ~ScreensHost() = default;
  virtual float ScreenAspect() = 0;    // width / height
  virtual engine::DateTime Now() = 0;  // local time
  virtual void Quit() = 0;             // the quit question's QUIT
  virtual std::string Version() = 0;   // the game's, as `--version` names it
  // The settings' reset: the game ends, its progress is forgotten (settings
  // kept) and it starts afresh.
  virtual void ResetProgress() = 0;
};

// The daily challenge, as the home and completion screens need it.
class ScreensDaily {
 public:
  virtual ~ScreensDaily() = default;
  virtual bool IsNewDay() = 0;
  // The calendar save, back at the present month, before the calendar opens.
  virtual void PrepareSave() = 0;
  // Today's daily level number; 0: none.
  virtual int TodayLevel(const ProgressionContext& context) = 0;
  // Takes the completion screen's daily star over to the calendar.
  virtual void HandStarToCalendar(engine::Node* star) = 0;
};

// The clue mode switch.
class ScreensClue {
 public:
  virtual ~ScreensClue() = default;
  virtual bool IsClueMode() = 0;
  // The home screen's mode button: steps the mode on and returns it.
  virtual int ChangeMode() = 0;
};

// Adverts and purchases.
class ScreensMonetisation {
 public:
  virtual ~ScreensMonetisation() = default;
  virtual bool AdRemovalBought() = 0;
  virtual bool RewardVideoReady() = 0;
  virtual void TryInterstitial() = 0;
  // Shows a rewarded video placed as the level-completion reward.
  virtual void ShowLevelCompleteVideo() = 0;
  // Is the video now playing (or just ended) the level-completion one?
  virtual bool RewardIsForLevelComplete() = 0;
  virtual void SetBannerShown(bool shown) = 0;
  virtual void RestorePurchases() = 0;  // the settings' Restore
};

// The completion screen's bottom area around the cross-promotion strip.
class ScreensPromotion {
 public:
  virtual ~ScreensPromotion() = default;
  // Pushes the strip in; false when there is none to show.
  virtual bool PushCrossPromotion() = 0;
  virtual void PullCrossPromotion() = 0;
  virtual void SetOriPos() = 0;
  virtual void UpByPush() = 0;
  virtual void ResetByPull() = 0;
};

// Outside services: the store pages, the message banner, support mail.
class ScreensServices {
 public:
  virtual ~ScreensServices() = default;
  virtual void OpenStorePage(const std::string& appId) = 0;
  virtual void ShowNotification(const std::string& text) = 0;  // the in-game banner
  virtual void SendSupportMail() = 0;
  virtual void OpenPrivacyPolicy() = 0;
  virtual void OpenHelp() = 0;  // the how-to-play page shipped with the game
};

// What the screens report to analytics.
class ScreensAnalytics {
 public:
  virtual ~ScreensAnalytics() = default;
  // A tap on the home screen's play (false) or daily (true) button.
  virtual void ModeTapped(bool daily) = 0;
  virtual void FirstHome() = 0;  // the first run's home step
  virtual void DailyChallengeDone() = 0;
};

}  // namespace letterfall
