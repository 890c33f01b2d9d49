#pragma once
// The calendar screen's content: the month grid, the month milestones, the
// play button (today's challenge, or back home once it is done, with a tip
// to come back tomorrow) and the star that flies in from the completion
// screen after a daily level and lands on today's cell. Owned by the
// calendar's controller.
#include "daily/CalendarPanel.h"
#include "daily/DailyLevelChoice.h"
#include "daily/DailyReward.h"
#include "daily/DailySave.h"
#include "engine/Label.h"
#include "engine/Signal.h"
#include "engine/Tween.h"
#include "progression/ProgressionContext.h"
#include "screens/UIViewButton.h"

namespace letterfall {

class ApplicationSceneManager;
class BannerRoom;
class GameData;
class GameInfoHolder;

class CalendarViewManager : public engine::Node {
 public:
  static constexpr double kStarDelay = 0.3;
  static constexpr double kStarFlight = 1.0;
  static constexpr double kStarShrink = 0.3;
  static constexpr double kStarBurst = 0.5;
  static constexpr double kBarFill = 0.3;

  // What the month and its milestones show, draw and pay into; all outlive it.
  struct Month {
    const ProgressionContext& context;  // texts, sounds, the level list
    DailySave& save;
    DailyReward::Purse& purse;  // the milestone coins
    engine::Random& random;     // today's level draw, the coins' spread
    engine::Node& coinTarget;   // the coin counter
  };

  // The game objects the play button reads and drives; all outlive it.
  struct Play {
    GameData& data;                   // the unlocked level, today's completion, the mode
    GameInfoHolder& holder;           // the level to play
    ApplicationSceneManager& scenes;  // home or the play screen
    const BannerRoom& banner;         // the banner the month keeps clear of
  };

  CalendarViewManager(Month month, Play play);

  // The star handed over by the completion screen (a node it gave up).
  static inline engine::NodeRef<engine::Node> completeStar;
  // The completion screen gives its daily star up: the star is hidden and a
  // copy of it, in front of every screen, waits where it stood for the
  // calendar to fly it to today's cell (the new completeStar).
  static void TakeCompleteStar(engine::Node* star);

  CalendarPanel* calendarPanel = nullptr;
  DailyReward* rewardPanel = nullptr;
  UIViewButton* playButton = nullptr;
  engine::Label* PlayBtnText = nullptr;
  engine::Node* TipObj = nullptr;
  bool playBtnClick = false;
  engine::Sequence sequence;

  void OnViewWillAppear();
  void OnViewWillDisAppear();
  void OnPlayBtnClick();
  void StarAnim();
  bool StarFlying() const { return sequence.IsActive(); }
  // Raised when the play button has switched to today's level.
  engine::Sink<void()> LeftForPlay() { return leftForPlay_.AsSink(); }
  // Raised when the play button is tapped by a player who has unlocked the
  // daily challenge (before it leaves the screen).
  engine::Sink<void()> DailyTapped() { return dailyTapped_.AsSink(); }

 protected:
  void OnEnable() override;
  void OnUpdate(float dt) override;

 private:
  void RefreshButton();
  // Fits the month, its milestones and the play button above the banner.
  void MakeRoomForBanner();
  bool TodayComplete() const;
  void MakeLevelCurrent(const std::shared_ptr<WordLevel>& level);

  Month month_;
  Play play_;
  engine::Signal<void()> leftForPlay_;
  engine::Signal<void()> dailyTapped_;
  float bannerRoom_ = 0;
  float laidOutHeight_ = 0;
};

}  // namespace letterfall
