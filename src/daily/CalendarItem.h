#pragma once
// One day cell of the calendar grid: the day number over a rounded tile
// (a brighter tile for today), and the day's star, hidden, dim (a past day
// without a star) or shining (a starred day). A flying star lands in
// starRect. Made from the panel's template and reused month after month.
#include <array>

#include "engine/Color.h"
#include "engine/Label.h"
#include "engine/Paint.h"
#include "engine/RoundedRect.h"
#include "engine/Star.h"

namespace letterfall {

class CalendarItem : public engine::Node {
 public:
  // Star colours by entry: 7 dim, 8 shining (the others are unused).
  static const std::array<engine::Color, 9> colors;

  explicit CalendarItem(engine::Vector2 size);

  engine::Node* starRect = nullptr;
  engine::Label* dayNum = nullptr;
  engine::RoundedRect* bgImage = nullptr;
  engine::Star* startImage = nullptr;
  std::array<engine::Paint, 2> bgSprites;  // [0] normal, [1] today
  int num = -1;

  void setText(int number);
  // type 0 past (the star shows), 1 today, 2 future.
  void setColor(engine::Color c, int type);
  // 0 hidden; 1 dim; 2 shining; anything else hidden.
  void setStarState(int state);
  // true: the star waits dim for the flying one; false: it shines.
  void OnPlayStarAnim(bool begin);
  // The star's state as setStarState left it (0 hidden, 1 dim, 2 shining).
  int StarState() const;
};

}  // namespace letterfall
