#pragma once
// The completion screen's content: the title, the points, the series
// progress and the daily star revealed by one timed sequence chosen by the
// case (new, replayed or daily level; clue mode), then the buttons that
// lead on: the next level, chapter selection after the last level of a
// series (with the series reward), or the calendar after a daily level.
// Owned by CompleteLevelViewController.
#include <array>

#include "engine/Coroutine.h"
#include "engine/Label.h"
#include "engine/Signal.h"
#include "presentation/TextBindings.h"
#include "progression/CompletedLevelProgress.h"
#include "progression/CompletionCase.h"
#include "progression/NextBtn.h"

namespace letterfall {

class CompleteGameView : public engine::Node {
 public:
  static constexpr double kCheckBonusWordDelay = 0.8;

  // The buttons' coins fly to `coinTarget`; the daily star goes over to
  // the calendar through `daily`.
  CompleteGameView(const ScreensContext& context, ScreensDaily& daily, engine::Node& coinTarget);

  // Raised after a new level's sequence started: the bonus words found on
  // the way may pay out now.
  engine::Sink<void()> BonusCheck() { return bonusCheck_.AsSink(); }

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
  const ScreensContext& context_;
  ScreensDaily& daily_;
  engine::Node& coinTarget_;
  engine::Signal<void()> bonusCheck_;
  CompletionFacts facts_;
  engine::ScopedConnections videoEvents_;
  TextBindings texts_;  // shown again in the language of the moment on every showing
};

}  // namespace letterfall
