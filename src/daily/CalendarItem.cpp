/*
 * Builds a day cell from a tile, a number and a star, and switches their look as the day's state
 * changes. The star's state is not stored: it lives in the star's active flag and colour, which
 * setStarState, setColor and OnPlayStarAnim write and StarState reads back. Since these calls
 * overwrite each other, their order matters when a cell is set up.
 */
#include "daily/CalendarItem.h"

#include <string>

#include "engine/Palette.h"

namespace letterfall {

const std::array<engine::Color, 9> CalendarItem::colors = {engine::Color::FromBytes(255, 255, 255),
                                                           engine::Color::FromBytes(255, 220, 120),
                                                           engine::Color::FromBytes(120, 200, 255),
                                                           engine::Color::FromBytes(255, 160, 80),
                                                           engine::Color::FromBytes(180, 255, 180),
                                                           engine::Color::FromBytes(255, 120, 160),
                                                           engine::Color::FromBytes(200, 200, 200),
                                                           engine::Color(0, 0, 0, 0.5f),
                                                           engine::Color::White()};

CalendarItem::CalendarItem(engine::Vector2 size) : Node("Day") {
  SetSize(size);
  bgSprites[0] =
      engine::Paint::Gradient(engine::GradientKind::Vertical, engine::palette::kDayTileTop,
                              engine::palette::kDayTileBottom);
  bgSprites[1] =
      engine::Paint::Gradient(engine::GradientKind::Vertical, engine::palette::kTodayTileTop,
                              engine::palette::kTodayTileBottom);
  bgImage = CreateChild<engine::RoundedRect>("Tile", bgSprites[0], size.x * 0.22f);
  bgImage->StretchToParent();
  dayNum = CreateChild<engine::Label>("Number");
  // Positive y is up, so the number sits above the star. A 112 by 112 cell gives a number box 56
  // high, raised by 22.4, and a star box of 56 by 52.64, lowered by the same.
  dayNum->SetSize({size.x, size.y * 0.5f});
  dayNum->anchoredPosition = {0, size.y * 0.2f};
  dayNum->style.fontSize = size.y * 0.34f;
  starRect = CreateChild<engine::Node>("StarRect");
  starRect->SetSize({size.x * 0.5f, size.y * 0.47f});
  starRect->anchoredPosition = {0, -size.y * 0.2f};
  startImage = starRect->CreateChild<engine::Star>(
      "Star",
      engine::Paint::Gradient(engine::GradientKind::Vertical, engine::palette::kCalendarStarDeep,
                              engine::palette::kCalendarStarLight));
  startImage->StretchToParent();
  setStarState(0);
}

void CalendarItem::setText(int number) {
  num = number;
  dayNum->text = std::to_string(number);
}

void CalendarItem::setColor(engine::Color c, int type) {
  dayNum->style.color = c;
  // Shows the star without choosing its colour, so a past day looks dim only because
  // setStarState(0) ran before. Calling that afterwards would hide the star again.
  if (type == 0) startImage->SetActive(true);
  bgImage->paint = bgSprites[type == 1 ? 1 : 0];
}

void CalendarItem::setStarState(int state) {
  startImage->SetActive(state == 1 || state == 2);
  // The colour is set for a hidden star too, which leaves it dim for whoever activates it next.
  startImage->color = state == 2 ? colors[8] : colors[7];
}

void CalendarItem::OnPlayStarAnim(bool begin) {
  if (begin) {
    startImage->SetActive(true);
    startImage->color = colors[7];
  } else {
    // Changes only the colour: a star that is hidden at this point stays hidden.
    startImage->color = colors[8];
  }
}

// Looks at the star's own active flag and compares its colour with the shining entry, so a star
// tinted any other colour reads as dim.
int CalendarItem::StarState() const {
  if (!startImage->ActiveSelf()) return 0;
  return startImage->color == colors[8] ? 2 : 1;
}

}  // namespace letterfall
