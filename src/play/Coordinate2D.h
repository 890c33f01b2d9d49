#pragma once
// Coordinate2D: a position on the crossword board, column x (0 at the left)
// and row y (0 at the top). Keys the board's cells. Value type.
#include <cstddef>
#include <functional>

namespace letterfall {

struct Coordinate2D {
  int x = 0;
  int y = 0;

  constexpr bool operator==(const Coordinate2D&) const = default;

  // On screen rows grow downward, so Top lies below and Bottom above; the
  // star test looks at both, so only the pair matters.
  constexpr Coordinate2D Left() const { return {x - 1, y}; }
  constexpr Coordinate2D Right() const { return {x + 1, y}; }
  constexpr Coordinate2D Top() const { return {x, y + 1}; }
  constexpr Coordinate2D Bottom() const { return {x, y - 1}; }
};

struct Coordinate2DHash {
  size_t operator()(const Coordinate2D& c) const { return static_cast<size_t>(c.x + c.y); }
};

}  // namespace letterfall
