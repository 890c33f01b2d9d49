/*
 * Runs a tree through DrawOrder as if drawing it and folds the draw calls into one 64-bit hash.
 * Each override opens with Call, then feeds its arguments in a fixed order through helpers that
 * end in Mix. Mix works on the hash so far, so the order of calls counts as well as their content.
 */
#include "engine/FrameSignature.h"

#include "engine/DrawOrder.h"
#include "engine/compat/BitCast.h"

namespace engine {

namespace {

// Distinct values keep calls of different kinds with equal arguments, such as an ellipse and a
// ring, from feeding the same words.
enum Kind : uint32_t { kRoundedRect = 1, kEllipse, kRing, kPolygon, kPolyline, kImage, kText, kCached };

}  // namespace

uint64_t FrameSignature::Of(const Node& root) {
  // A new instance starts from the same initial hash_ each time, which is what makes two results
  // comparable.
  FrameSignature signature;
  DrawOrder::DrawTree(root, signature);
  return signature.Value();
}

void FrameSignature::Mix(uint64_t value) {
  // A multiply-xorshift step per word: cheap, and every input bit reaches
  // every output bit within a few steps.
  hash_ = (hash_ ^ value) * 0x100000001b3ull;
  // Multiplying carries bits only upwards; this shift brings the high ones back down before the
  // second multiply.
  hash_ ^= hash_ >> 29;
  hash_ *= 0xbf58476d1ce4e5b9ull;
}

void FrameSignature::Call(uint32_t kind) {
  Mix(kind);
  Float(Opacity());
}

void FrameSignature::Float(float value) {
  // -0 and 0 draw the same; anything else is compared bit for bit.
  Mix(value == 0.0f ? 0u : engine::BitCast<uint32_t>(value));
}

// Mixes the length, then the bytes packed eight to a word, lowest byte first: "abc" gives 3, then
// 0x636261. The length tells real trailing zero bytes from the padding of the last word.
void FrameSignature::Bytes(std::string_view bytes) {
  Mix(bytes.size());
  uint64_t word = 0;
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    word = 0;
    // Without the cast to unsigned char, a byte above 0x7F could sign-extend over the rest of the
    // word.
    for (size_t k = 0; k < 8; ++k) word |= uint64_t(static_cast<unsigned char>(bytes[i + k])) << (8 * k);
    Mix(word);
  }
  word = 0;
  for (size_t k = 0; i + k < bytes.size(); ++k)
    word |= uint64_t(static_cast<unsigned char>(bytes[i + k])) << (8 * k);
  Mix(word);
}

void FrameSignature::Transform(const Affine2& t) {
  for (float v : {t.a, t.b, t.c, t.d, t.tx, t.ty}) Float(v);
}

void FrameSignature::RectOf(Rect r) {
  for (float v : {r.x, r.y, r.width, r.height}) Float(v);
}

void FrameSignature::ColorOf(Color c) {
  for (float v : {c.r, c.g, c.b, c.a}) Float(v);
}

void FrameSignature::PaintOf(const Paint& p) {
  Mix(static_cast<uint64_t>(p.gradient));
  ColorOf(p.color);
  ColorOf(p.to);
}

void FrameSignature::FillRoundedRect(const Affine2& transform, Rect rect, float radius,
                                     const Paint& paint, float softness) {
  Call(kRoundedRect);
  Transform(transform);
  RectOf(rect);
  Float(radius);
  PaintOf(paint);
  Float(softness);
}

void FrameSignature::FillEllipse(const Affine2& transform, Rect rect, const Paint& paint,
                                 float softness) {
  Call(kEllipse);
  Transform(transform);
  RectOf(rect);
  PaintOf(paint);
  Float(softness);
}

void FrameSignature::FillRing(const Affine2& transform, Vector2 center, float innerRadius,
                              float outerRadius, const Paint& paint) {
  Call(kRing);
  Transform(transform);
  for (float v : {center.x, center.y, innerRadius, outerRadius}) Float(v);
  PaintOf(paint);
}

void FrameSignature::FillPolygon(const Affine2& transform, std::span<const Vector2> points,
                                 const Paint& paint) {
  Call(kPolygon);
  Transform(transform);
  // The count marks where the points end and the paint's numbers begin.
  Mix(points.size());
  for (Vector2 p : points) {
    Float(p.x);
    Float(p.y);
  }
  PaintOf(paint);
}

void FrameSignature::StrokePolyline(const Affine2& transform, std::span<const Vector2> points,
                                    float width, Color color, bool closed) {
  Call(kPolyline);
  Transform(transform);
  Mix(points.size());
  for (Vector2 p : points) {
    Float(p.x);
    Float(p.y);
  }
  Float(width);
  ColorOf(color);
  Mix(closed);
}

void FrameSignature::DrawImage(const Affine2& transform, Rect rect, const ImageDraw& image) {
  Call(kImage);
  Transform(transform);
  RectOf(rect);
  Bytes(image.name);
  Bytes(image.file);
  // The picture's contents are not read, so a file rewritten under the same path changes the
  // signature only through its version.
  Mix(image.fileVersion);
  ColorOf(image.tint);
  Float(image.fillAmount);
  // Packs the options into separate bits: a method of value 1 with both flags set gives 4 + 2 + 1
  // = 7.
  Mix(static_cast<uint64_t>(image.fillMethod) << 2 | uint64_t(image.fillFromEnd) << 1 |
      uint64_t(image.preserveAspect));
}

void FrameSignature::DrawText(const Affine2& transform, Rect rect, const TextStyle& style,
                              std::string_view text) {
  Call(kText);
  Transform(transform);
  RectOf(rect);
  // Face 1, align 2 and wrap alone give 256 + 32 + 4 = 292. The fields stay apart as long as align
  // is below 16.
  Mix(static_cast<uint64_t>(style.face) << 8 | static_cast<uint64_t>(style.align) << 4 |
      uint64_t(style.wrap) << 2 | uint64_t(style.bestFit) << 1 | uint64_t(style.richText));
  for (float v : {style.fontSize, style.minFontSize, style.lineSpacing}) Float(v);
  ColorOf(style.color);
  Bytes(text);
}

// The draw callback is never run. The owner is mixed in as an address, so signatures can be
// compared only within one run of the program.
void FrameSignature::DrawCached(const void* owner, uint64_t version, const Affine2& transform,
                                Rect rect, const std::function<void(DrawContext&)>&) {
  Call(kCached);
  Mix(reinterpret_cast<uintptr_t>(owner));
  Mix(version);
  Transform(transform);
  RectOf(rect);
}

}  // namespace engine
