#pragma once
// The star that stands for the player's points wherever their count shows
// (the home screen's counter, the completion screen).
#include "engine/Paint.h"
#include "engine/Palette.h"

namespace letterfall {

inline engine::Paint PointsStarPaint() {
  return engine::Paint::Gradient(engine::GradientKind::Radial, engine::palette::kStarLight,
                                 engine::palette::kGold);
}

}  // namespace letterfall
