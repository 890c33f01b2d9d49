#pragma once
// Turns shapes into anti-aliased triangles: every outline gets a feathered
// rim about one output pixel wide whose outer edge is transparent, so edges
// look smooth on every SDL backend (software included). Works in output
// pixels so the rim stays one pixel wide at any scale. No SDL here.
#include <functional>
#include <span>

#include "engine/Node.h"
#include "engine/Paint.h"
#include "engine/render/Mesh.h"

namespace engine {

class Tessellator {
 public:
  // `toPixels` maps a shape's local point to output pixels; `opacity`
  // multiplies every colour.
  Tessellator(std::function<Vector2(Vector2)> toPixels, float opacity)
      : toPixels_(std::move(toPixels)), opacity_(opacity) {}

  // Outline of a rounded rectangle in local space, counter-clockwise.
  std::vector<Vector2> RoundedRectOutline(Rect rect, float radius) const;
  std::vector<Vector2> EllipseOutline(Rect rect) const;

  // A polygon star-shaped about the mean of its points, gradient measured
  // over `paintRect`; `feather` is the rim width in pixels. A `convex`
  // outline is cut into thin slices instead of a fan from the centre, which
  // the software renderer fills with far less work.
  void FillOutline(std::span<const Vector2> outline, Rect paintRect, const Paint& paint,
                   float feather, Mesh& mesh, bool convex = false) const;
  void FillRing(Vector2 center, float innerRadius, float outerRadius, const Paint& paint,
                Mesh& mesh) const;
  void StrokePolyline(std::span<const Vector2> points, float width, Color color, bool closed,
                      Mesh& mesh) const;

  // Pixels per local unit around a point (for choosing segment counts).
  float PixelScale(Vector2 around) const;
  Color PaintAt(const Paint& paint, Rect rect, Vector2 local) const;

 private:
  std::function<Vector2(Vector2)> toPixels_;
  float opacity_;
};

}  // namespace engine
