#pragma once
// How a found word's letters reach their cells on the board: the play
// screen's word flight (FlyWordController), or a fake in tests.
#include <vector>

namespace letterfall {

class GameLetterGridCell;

class BoardWordFlight {
 public:
  // Flies the word's letters into `cells` (in letter order), filling each cell
  // as its letter lands, then has the hub raise afterAddWordAnimation.
  virtual void FlyWordToCells(const std::vector<GameLetterGridCell*>& cells) = 0;

 protected:
  ~BoardWordFlight() = default;
};

}  // namespace letterfall
