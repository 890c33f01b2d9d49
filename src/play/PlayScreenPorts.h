#pragma once
// What the play screen (PlayGameView) needs of the game around it, by role:
// the screens it leads to, the scene state it keeps up to date, the shape it
// is laid out for and the tray it is built with. The composition root
// implements them over the scene manager, the top-level view controller, the
// advert banner and the clue mode; tests use small fakes.
#include <memory>
#include <string>

#include "play/LetterTray.h"

namespace letterfall {

// The screens and scenery around the play screen.
class PlayScreenRoutes {
 public:
  virtual ~PlayScreenRoutes() = default;
  virtual void SetBackground() = 0;  // the scenery behind the level
  virtual std::string Text(const std::string& key, const std::string& fallback) const = 0;
  virtual void ShowBonusWordBtn() = 0;
  virtual void SelectChapter() = 0;  // to the chapter selection
  virtual void OpenDictionary() = 0;
};

// The scene state the play screen reports as it comes and goes, and while a
// found word flies.
class PlayScreenScene {
 public:
  virtual ~PlayScreenScene() = default;
  virtual void EnteredPlayScreen() = 0;    // the screen events' "entered the play screen"
  virtual void ResetLevelCompleted() = 0;  // the level in play is not completed (yet)
  virtual void WordFlightStarted() = 0;
  virtual void WordFlightEnded() = 0;
};

// The shape the play screen is laid out for.
class PlayScreenShape {
 public:
  virtual ~PlayScreenShape() = default;
  virtual bool BannerShown() const = 0;
  virtual float BannerHeight() const = 0;  // design units
  virtual bool ClueMode() const = 0;
  virtual float ScreenRatio() const = 0;  // the scale control's R; 1 on a 9:16 screen
};

// Makes the play screen's tray (the clue mode's tray derives from the plain one).
class LetterTrayMaker {
 public:
  virtual ~LetterTrayMaker() = default;
  virtual std::unique_ptr<LetterTray> MakeTray(LetterTray::Sources sources) = 0;
};

// The plain tray, where the clue mode is not built (tests, tools).
class PlainLetterTrays final : public LetterTrayMaker {
 public:
  std::unique_ptr<LetterTray> MakeTray(LetterTray::Sources sources) override {
    return std::make_unique<LetterTray>(std::move(sources));
  }
};

}  // namespace letterfall
