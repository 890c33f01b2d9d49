#pragma once
// One round cell of the level grid: the level number and one of three
// looks. Locked (not reachable yet), playing (the newest level: white, a
// pulsing ring, the tray letters on a circle of radius 82) or completed
// (the letters on a circle of radius 62). Tapping a playing or completed
// cell plays that level. Created by SelectLevelView and reused for every
// series.
#include <memory>
#include <string>
#include <vector>

#include "content/WordLevel.h"
#include "content/WordSeries.h"
#include "engine/Circle.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Ring.h"
#include "engine/Tween.h"
#include "progression/ProgressionContext.h"

namespace letterfall {

enum class LevelCellLook { Locked, Playing, Completed };

class LevelSelectCell : public engine::Node {
 public:
  static constexpr float completeScaleSize = 62;
  static constexpr float playingScaleSize = 82;
  static constexpr int kLetterSlots = 9;
  static constexpr int kClueLetters = 7;

  explicit LevelSelectCell(const ScreensContext* context);

  // The look of level `order` with the newest level `unlockLevel`.
  static LevelCellLook LookFor(int unlockLevel, int order, bool allLevelsComplete);
  // Letter font size for `letters` letters (truncated to an integer).
  static int LetterFontSize(LevelCellLook look, int letters, bool clueMode);
  // The letters shown: all of `words`, or its first 7 in clue mode.
  static std::vector<std::string> ShownLetters(const std::string& words, bool clueMode);

  void setView(std::shared_ptr<WordLevel> level, std::shared_ptr<WordSeries> series, int idxAtSet);
  void setViewForLocked();
  void setViewForPlaying();
  void setViewForCompleted();
  void SetAlphabetText();
  void HideAlphaBet();
  void Appear(double delay);
  void Disappear(double delay);
  void Play();

  std::shared_ptr<WordLevel> data;
  std::shared_ptr<WordSeries> wordsetForView;
  int indexAtSet = 0;
  LevelCellLook look = LevelCellLook::Locked;
  float YScale = completeScaleSize;
  float fullScale = 1;  // the grid's cell scale
  engine::Label* levelIndexText = nullptr;
  engine::Circle* bgImage = nullptr;
  engine::Circle* bgImageShadow = nullptr;
  engine::Ring* animateRing = nullptr;
  std::vector<engine::Label*> alphabetText;
  engine::Vector2 completeCircleSize{200, 200};
  engine::Vector2 playingCircleSize{240, 240};
  engine::Vector2 lockedCircleSize{170, 170};

 private:
  // Parts are made with the node, so a copy made under a switched-off
  // parent can be set up before it is first shown.
  void Build();
  void SetLetterLook(engine::Color color, int fontSize);
  const ScreensContext* context_;
  engine::Tween pulse_;
  engine::Tween appear_;
};

}  // namespace letterfall
