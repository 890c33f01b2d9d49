#pragma once
// What a drawable node can draw, in its own local space: `transform` maps
// local points to canvas units (usually the node's LocalToWorldMatrix()).
// The renderer implements it on SDL; tests implement it to record calls.
// The context applies the opacity of the enclosing opacity groups to
// everything drawn; drawables apply their own colour and the node's tint.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Node.h"
#include "engine/Paint.h"
#include "engine/TextStyle.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// A picture drawn into a rectangle, optionally only partly (a progress bar).
struct ImageDraw {
  std::string name;  // resource name of a PNG ("Textures/coin")
  // A PNG file outside the resources (a downloaded picture), drawn instead of
  // `name` when set; a new `fileVersion` makes the renderer read it again.
  std::string file;
  uint64_t fileVersion = 0;
  Color tint = Color::White();
  float fillAmount = 1.0f;  // 0..1 of the picture shown
  FillMethod fillMethod = FillMethod::Horizontal;
  bool fillFromEnd = false;     // right, top, or clockwise from 12 o'clock when false
  bool preserveAspect = false;  // fit inside the rectangle instead of stretching
};

class DrawContext {
 public:
  virtual ~DrawContext() = default;

  // Opacity applied on top of every colour drawn (product of opacity groups).
  float Opacity() const { return opacity_; }
  void SetOpacity(float opacity) { opacity_ = opacity; }

  // A rectangle with rounded corners (radius 0: square corners). `softness`
  // (canvas units) widens the edge's fade from one pixel, for shadows and glows.
  virtual void FillRoundedRect(const Affine2& transform, Rect rect, float radius,
                               const Paint& paint, float softness = 0.0f) = 0;
  // The ellipse inscribed in `rect` (a circle for a square).
  virtual void FillEllipse(const Affine2& transform, Rect rect, const Paint& paint,
                           float softness = 0.0f) = 0;
  // A ring between the radii, centred on `center`.
  virtual void FillRing(const Affine2& transform, Vector2 center, float innerRadius,
                        float outerRadius, const Paint& paint) = 0;
  // A polygon that is star-shaped about the mean of its points (convex
  // shapes and stars).
  virtual void FillPolygon(const Affine2& transform, std::span<const Vector2> points,
                           const Paint& paint) = 0;
  // Straight segments through the points, `width` canvas units wide, round joins.
  virtual void StrokePolyline(const Affine2& transform, std::span<const Vector2> points,
                              float width, Color color, bool closed = false) = 0;
  virtual void DrawImage(const Affine2& transform, Rect rect, const ImageDraw& image) = 0;
  virtual void DrawText(const Affine2& transform, Rect rect, const TextStyle& style,
                        std::string_view text) = 0;

  // Draws what `draw` draws inside `rect`, kept as a picture between frames
  // while `version` stays the same (a static backdrop of many shapes costs a
  // single picture per frame). For layers whose bottom is opaque: the
  // picture starts transparent, so translucent shapes over nothing come out
  // darker. The default draws directly every time.
  virtual void DrawCached(const void* owner, uint64_t version, const Affine2& transform, Rect rect,
                          const std::function<void(DrawContext&)>& draw) {
    draw(*this);
  }

 private:
  float opacity_ = 1.0f;
};

}  // namespace engine
