#pragma once
// A fingerprint of what a frame would draw: a DrawContext that draws nothing
// and hashes every call with all its arguments (transform, rectangle, paint,
// text, picture, group opacity). Two frames with the same signature put the
// same pixels on screen, so a host that has shown the first need not draw
// the second. Whatever changes a node's drawn state (a moved, faded, hidden
// or deactivated node, a changed text, a tween or particle in flight) changes
// the calls its Draw makes, and so the signature; nothing has to remember to
// mark itself dirty. Cached layers are hashed by owner and version, as their
// content is promised to stay the same while the version does.
#include <cstdint>

#include "engine/DrawContext.h"

namespace engine {

class FrameSignature : public DrawContext {
 public:
  // The signature of the tree under `root` as DrawOrder would draw it.
  static uint64_t Of(const Node& root);

  uint64_t Value() const { return hash_; }
  // Mixes in anything else the frame depends on (the output size).
  void Mix(uint64_t value);

  void FillRoundedRect(const Affine2& transform, Rect rect, float radius, const Paint& paint,
                       float softness) override;
  void FillEllipse(const Affine2& transform, Rect rect, const Paint& paint,
                   float softness) override;
  void FillRing(const Affine2& transform, Vector2 center, float innerRadius, float outerRadius,
                const Paint& paint) override;
  void FillPolygon(const Affine2& transform, std::span<const Vector2> points,
                   const Paint& paint) override;
  void StrokePolyline(const Affine2& transform, std::span<const Vector2> points, float width,
                      Color color, bool closed) override;
  void DrawImage(const Affine2& transform, Rect rect, const ImageDraw& image) override;
  void DrawText(const Affine2& transform, Rect rect, const TextStyle& style,
                std::string_view text) override;
  void DrawCached(const void* owner, uint64_t version, const Affine2& transform, Rect rect,
                  const std::function<void(DrawContext&)>& draw) override;

 private:
  void Call(uint32_t kind);  // starts a call: its kind and the group opacity
  void Float(float value);
  void Bytes(std::string_view bytes);
  void Transform(const Affine2& t);
  void RectOf(Rect r);
  void ColorOf(Color c);
  void PaintOf(const Paint& p);

  uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace engine
