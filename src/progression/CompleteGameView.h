#pragma once
// The completion screen's content: the title, the points, the series
// progress and the daily star revealed by one timed sequence chosen by the
// case (new, replayed or daily level; clue mode), then the buttons that
// lead on: the next level, chapter selection after the last level of a
// series (with the series reward), or the calendar after a daily level.
// Owned by CompleteLevelViewController.
#include <array>
#include <functional>

#include "engine/Coroutine.h"
#include "engine/Label.h"
#include "presentation/TextBindings.h"
#include "progression/CompletedLevelProgress.h"
#include "progression/CompletionCase.h"
#include "progression/NextBtn.h"

namespace letterfall {

class CompleteGameView : public engine::Node {
 public:
  static constexpr double kCheckBonusWordDelay = 0.8;

  struct Sources {
    const ProgressionContext* context = nullptr;  // required
    NextBtn::Sources buttons;
    std::function<void()> tryInterstitial;
    std::function<void()> showRewardVideo;  // sets the LevelComplete placement first
    std::function<bool()> rewardIsForLevelComplete;
    std::function<void()> displayRateView;  // onRateViewDisplay
    // Takes the daily star over to the calendar (the star node is passed).
    std::function<void(engine::Node*)> handStarToCalendar;
  };

  explicit CompleteGameView(Sources sources);

  // The facts of the level just completed, as the level holder recorded them.
  CompletionFacts Facts() const;

  void prepareGameView();
  void Continue();
  void OnRewardBtnClick();
  void OnRewardSuccess();
  // A video given up goes on as without one: the buttons its tap held
  // answer again, and the screen continues.
  void OnRewardInterrupted();
  void OnDailyBtnClick();
  void CheckBonusWord();
  void RateCheck();

  std::array<engine::Node*, 5> objects{};
  engine::Node* dailyStarObj = nullptr;
  NextBtn* nextBtn = nullptr;
  engine::Node* bottomViewRect = nullptr;  // holds the buttons; lifted by the strip
  CompletedLevelProgress* progress = nullptr;
  engine::Label* pointsText = nullptr;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Co Sequence(CompletionFacts facts);
  void GoToChapterSelect();
  Sources sources_;
  CompletionFacts facts_;
  engine::ScopedConnections videoEvents_;
  TextBindings texts_;  // shown again in the language of the moment on every showing
};

}  // namespace letterfall
