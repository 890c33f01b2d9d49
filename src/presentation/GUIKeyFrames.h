#pragma once
// The keyframe records that screen layouts give the sequence animation
// components: where to go and how long to take.
#include <functional>

#include "engine/Ease.h"
#include "engine/Vector2.h"

namespace letterfall {

// An alpha to reach.
struct GUIAlpha {
  float endValue = 1.0f;
  float duration = 0.3f;
};

// A scale (x, y, z) to reach; z is kept for layouts but a 2D node has none.
struct GUIKeyFrame {
  float x = 1.0f, y = 1.0f, z = 1.0f;
  float duration = 0.3f;
  engine::Vector2 XY() const { return {x, y}; }
};

// An anchored position to reach, with a named ease or a custom curve.
struct GUIAnchorMove {
  engine::Vector2 endValue{};
  float duration = 0.3f;
  bool useEase = true;
  engine::Ease ease = engine::kDefaultEase;
  std::function<float(float)> curve;  // used when useEase is false
};

enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

// Rotation angles (degrees) to reach; a 2D node turns about z.
struct GUIRotate {
  float x = 0, y = 0, z = 0;
  float duration = 0.3f;
  RotateMode rotateMode = RotateMode::Fast;
  std::function<float(float)> curve;
  engine::Ease ease = engine::kDefaultEase;
  bool useEase = true;
};

}  // namespace letterfall
