#pragma once
// How a shape is filled: one colour, or a two-colour gradient across the
// shape's own rectangle (linear along x or y, or radial from the centre).
#include "engine/Color.h"

namespace engine {

enum class GradientKind { None, Horizontal, Vertical, Radial };

struct Paint {
  Color color = Color::White();
  // With a gradient, `color` is the start (left, bottom or centre) and `to` the end.
  GradientKind gradient = GradientKind::None;
  Color to = Color::White();

  static Paint Solid(Color c) { return {c, GradientKind::None, c}; }
  static Paint Gradient(GradientKind kind, Color from, Color to) { return {from, kind, to}; }
  Paint Tinted(Color tint) const { return {color * tint, gradient, to * tint}; }
};

}  // namespace engine
