#pragma once
// The three legs of a clue dot's flight at the end of a clue level, as pure
// functions of their end points and drawn numbers, so the shapes can be
// checked on their own: a bow from the cell to the gathering point, a
// rising half loop, and a swoop into a collecting point. Lengths are canvas
// units; `kUnit` converts the flight's small world-space numbers.
#include <vector>

#include "engine/Vector2.h"

namespace letterfall {

struct DotFlightPath {
  // One unit of the flight's world space in canvas units (the screen is ten
  // units tall).
  static constexpr float kUnit = 192.0f;

  // The bow point of the first leg: the midpoint of start and end, moved by
  // `d` along the unit perpendicular of start→end (the one pointing right, or
  // up when the leg is horizontal). Well defined whatever the end points,
  // also when they share an axis or coincide.
  static engine::Vector2 BowPoint(engine::Vector2 start, engine::Vector2 end, float d);
  // First leg: the smooth path through start, bow and end, 5 samples a span,
  // without the two samples before the end: 8 points ending at `end`.
  static std::vector<engine::Vector2> Stage1(engine::Vector2 start, engine::Vector2 bow,
                                             engine::Vector2 end);
  // Second leg: six points of a half circle of radius r rising above `end`,
  // to larger x for dot types 0 and 3, to smaller x for types 1 and 2.
  static std::vector<engine::Vector2> Stage2(engine::Vector2 end, float r, int dotAnimType);
  // Third leg: the smooth path through last, p1, p2, p3, 5 samples a span,
  // without the three samples before the end: 12 points ending at p3.
  static std::vector<engine::Vector2> Stage3(engine::Vector2 last, engine::Vector2 p1,
                                             engine::Vector2 p2, engine::Vector2 p3);
  // Types 0 and 3 end at the left collecting point, 1 and 2 at the right one.
  static bool EndsLeft(int dotAnimType) { return dotAnimType == 0 || dotAnimType == 3; }
  // Time between two dots leaving.
  static double StartInterval(int dots);
};

}  // namespace letterfall
