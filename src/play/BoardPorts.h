#pragma once
// What the board (LetterGridLayout) asks of the game around it, by role:
// the screen it plays on and the clue mode's part of it. The composition
// root implements them over the language, the scene manager, the coin sounds
// and the clue screens; tests use small fakes.
#include <string>
#include <vector>

#include "engine/Vector2.h"

namespace letterfall {

// The screen around the board: its language, its coin sounds and the
// completion screen it leads to.
class BoardScreen {
 public:
  virtual ~BoardScreen() = default;
  virtual int LanguageType() const = 0;          // LanguageType value of the current language
  virtual void PlayCoinSound(double delay) = 0;  // a coin leaves, after `delay`
  virtual void PlayCoinLandedSound() = 0;
  virtual void SwitchToCompleteScene() = 0;
};

// The clue mode's part of the board: the switch, the clue board's selected
// word, its notice of words found by other ways, its card refresh after a
// hint, and the dot layer under the cells.
class BoardClue {
 public:
  virtual ~BoardClue() = default;
  virtual bool ClueMode() const = 0;
  virtual int SelectedClueIndex() const = 0;  // -1: none
  virtual void MatchWordByOtherWay(const std::vector<std::string>& words) = 0;
  virtual void UpdateClueCards() = 0;
  virtual void SetDotPanelSize(float width, float height, float cellSize) = 0;
  virtual void CreateParticleDot(engine::Vector2 position, float scale, int direction) = 0;
  // The clue cards are moving: presses on the tray wait for them.
  virtual bool Animating() const = 0;
};

// The board's own completion test (every cell of every word filled), for
// the word record, which is built before the board.
class BoardFill {
 public:
  virtual ~BoardFill() = default;
  virtual bool AllFilled() const = 0;
};

}  // namespace letterfall
