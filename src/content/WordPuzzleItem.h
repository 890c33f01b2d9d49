#pragma once
// One word placed on a level's board: the word, the cell of its first letter
// and its direction, plus the clue text shown in clue mode. Plain data.
#include <string>

namespace letterfall {

enum class PuzzleDirection : int { Horizontal = 0, Vertical = 1 };

struct WordPuzzleItem {
  std::string puzzle;  // upper case
  int row = 0;         // of the first letter, row 0 at the top
  int column = 0;      // of the first letter, column 0 at the left
  int direction = 0;   // a PuzzleDirection value, as stored
  std::string wordclue;

  PuzzleDirection Direction() const {
    return direction == 1 ? PuzzleDirection::Vertical : PuzzleDirection::Horizontal;
  }
};

}  // namespace letterfall
