#pragma once
// One round series button on a chapter row. Its look tells the series'
// state: complete (series colour, name), playing (white with a pulsing
// ring) or locked (padlock). Plays the two unlock animations: playing to
// complete, and locked to playing with the padlock's shake. Tapping a
// playable or complete series opens level selection for it. Taken from and
// returned to WordSetObjectPool.
#include <memory>
#include <string>

#include "content/WordSeries.h"
#include "engine/Circle.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Ring.h"
#include "engine/Tween.h"
#include "progression/ProgressionContext.h"

namespace letterfall {

enum class WordSetState { Complete = 0, Playing = 1, Lock = 2 };

class WordSetBtn : public engine::Node {
 public:
  static constexpr double kUnlockDuration = 0.6;
  static inline bool buttonCanResponse = true;

  explicit WordSetBtn(const ScreensContext* context);

  void setView(std::shared_ptr<WordSeries> series, WordSetState state);
  void updateViewFromLockedToPlaying();
  void updateViewFromPlayingToComplete();
  void SetToComplete();
  void GoToThisSet();
  void disableAnimationObject();
  void ShowSetName();
  void unlockThisSet();

  std::shared_ptr<WordSeries> data;
  WordSetState state = WordSetState::Lock;
  engine::Color fillColor = engine::Color::White();
  engine::Label* wordSetNameText = nullptr;
  engine::Ring* AnimateCircle = nullptr;
  engine::Label* lockImage = nullptr;
  engine::Circle* shadow = nullptr;
  engine::Circle* circleImage = nullptr;
  engine::Vector2 completeCircleSize{150, 150};
  engine::Vector2 playingCircleSize{170, 170};
  engine::Vector2 lockedCircleSize{130, 130};

 private:
  // Parts are made with the node, so a copy made under a switched-off
  // parent can be set up before it is first shown.
  void Build();
  void StartPulse();
  const ScreensContext* context_;
  engine::Color circleColor_ = engine::Color::White();
  engine::Tween pulse_;
};

}  // namespace letterfall
