#pragma once
// The star that stands for the player's points wherever their count shows
// (the home screen's counter, the completion screen).
#include "engine/Paint.h"

namespace letterfall {

inline engine::Paint PointsStarPaint() {
  return engine::Paint::Gradient(engine::GradientKind::Radial,
                                 engine::Color::FromBytes(255, 238, 130),
                                 engine::Color::FromBytes(240, 170, 30));
}

}  // namespace letterfall
