/*
 * Draws rectangles, ellipses, rings, polygons, lines, pictures, text and cached layers through an
 * SDL renderer. Points go through the caller's transform and mapping_ to output pixels, then reach
 * the screen either as triangles through Submit or as a copy of a texture kept from earlier. Those
 * textures sit in maps keyed by what they show and stamped with frame_, which EndFrame advances
 * once a frame before it drops entries left idle. The drawing paths also grow bounds_, and while
 * measuring_ is set they stop there, so the same calls can tell which pixels a drawing covers.
 * Detours into a texture save the target, bounds and clip and put them back afterwards.
 */
#include "engine/render/SdlDrawContext.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "engine/Log.h"
#include "engine/render/Tessellator.h"

namespace engine {

namespace {

// Text textures are made for a scale rounded to 1/8 of an octave, so a
// label whose scale is being tweened reuses a few textures.
float QuantizedScale(float scale) {
  // log2 has no finite value at zero or below, so such scales count as 1. Otherwise 1.3 gives log2
  // 0.379, times 8 is 3.03, rounded to 3, and 2^(3/8) is 1.297. The result is off by at most 1/16
  // octave, about 4%, which DrawText makes up for by stretching the texture.
  if (scale <= 0) return 1.0f;
  return std::exp2(std::round(std::log2(scale) * 8.0f) / 8.0f);
}

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Counted in EndFrame calls: an entry last used in frame 10 survives frame 310 and goes when
// frame_ reaches 311.
constexpr uint64_t kTextureIdleFrames = 300;
// Shapes larger than this are drawn directly; all sprites together stay
// under the budget (about 128 MB of texture).
constexpr int64_t kLargestSprite = 2200 * 2200;
// Counted in pixels, not bytes, like spritePixels_; at 4 bytes a pixel it gives the 128 MB.
constexpr int64_t kSpriteBudget = 32 * 1024 * 1024;

// The colour as it enters a ShapeKey. Colours that round to the same 8-bit channels look the same
// on screen and so share a sprite.
uint32_t Packed(Color c) {
  return uint32_t(Channel(c.a)) << 24 | uint32_t(Channel(c.r)) << 16 | uint32_t(Channel(c.g)) << 8 |
         Channel(c.b);
}

// Sizes in a ShapeKey are whole quarter pixels, so tiny float differences still find the same
// sprite: 10.3 gives 41.2 and is stored as 41.
int Quarters(float pixels) { return static_cast<int>(std::lround(pixels * 4)); }

}  // namespace

SdlDrawContext::SdlDrawContext(SDL_Renderer* renderer, const Resources& resources,
                               const FontLibrary& fonts)
    : renderer_(renderer), resources_(resources), fonts_(fonts) {}

// Destroying an SDL renderer also frees its textures, so this context has to go before its
// renderer does.
SdlDrawContext::~SdlDrawContext() {
  if (white_) SDL_DestroyTexture(white_);
  for (auto& [key, t] : images_) SDL_DestroyTexture(t.texture);
  for (auto& [key, t] : textTextures_) SDL_DestroyTexture(t.texture);
  for (auto& [key, t] : gradients_) SDL_DestroyTexture(t.texture);
  DropCachedLayers();
}

// Forgets the textures that were drawn by the renderer itself, layers and sprites; they are drawn
// afresh when next needed. Pictures, text and gradients stay, since they were uploaded from
// memory. The pixel count has to return to 0 together with the sprites, or the budget would stay
// used up.
void SdlDrawContext::DropCachedLayers() {
  for (auto& [key, layer] : layers_) SDL_DestroyTexture(layer.picture.texture);
  layers_.clear();
  for (auto& [key, sprite] : sprites_) SDL_DestroyTexture(sprite.picture.texture);
  sprites_.clear();
  seenShapes_.clear();
  spritePixels_ = 0;
}

size_t SdlDrawContext::ShapeKeyHash::operator()(const ShapeKey& k) const {
  uint64_t h = 0xcbf29ce484222325ull;
  for (uint64_t v : {uint64_t(k.kind), uint64_t(k.width), uint64_t(k.height), uint64_t(k.radius),
                     uint64_t(k.inner), uint64_t(k.feather), uint64_t(k.offsetX),
                     uint64_t(k.offsetY), uint64_t(k.gradient), uint64_t(k.from),
                     uint64_t(k.to)}) {
    h = (h ^ v) * 0x100000001b3ull;
    // Multiplying carries bits upwards only; this folds the high half back down, so that the low
    // bits depend on all of the value.
    h ^= h >> 31;
  }
  return static_cast<size_t>(h);
}

// Call once after each frame. Besides ageing the caches, the counter is how DrawShape tells a
// shape that stands still from one that is animated, so extra or skipped calls change which shapes
// become sprites.
void SdlDrawContext::EndFrame() {
  ++frame_;
  for (auto it = layers_.begin(); it != layers_.end();) {
    if (frame_ - it->second.picture.lastUsed > kTextureIdleFrames) {
      SDL_DestroyTexture(it->second.picture.texture);
      it = layers_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = sprites_.begin(); it != sprites_.end();) {
    if (frame_ - it->second.picture.lastUsed > kTextureIdleFrames) {
      // Gives back what DrawShape added to the count for this sprite; it must be read before the
      // entry is erased.
      spritePixels_ -= int64_t(it->second.picture.width) * it->second.picture.height;
      SDL_DestroyTexture(it->second.picture.texture);
      it = sprites_.erase(it);
    } else {
      ++it;
    }
  }
  // DrawShape accepts a sighting from this frame or the one before, so older ones are of no use.
  // Without this, an animated shape would leave an entry behind for every frame.
  std::erase_if(seenShapes_, [this](const auto& entry) { return frame_ - entry.second > 2; });
  // Layouts hold no texture of their own, so erasing the entry is enough.
  std::erase_if(layouts_, [this](const auto& entry) {
    return frame_ - entry.second.lastUsed > kTextureIdleFrames;
  });
  for (auto it = textTextures_.begin(); it != textTextures_.end();) {
    if (frame_ - it->second.lastUsed > kTextureIdleFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = textTextures_.erase(it);
    } else {
      ++it;
    }
  }
}

// Made at first use and kept until the destructor. Null when it can't be created; Submit then
// draws its blended triangles untextured, which still works but goes the slower way.
SDL_Texture* SdlDrawContext::WhiteTexture() {
  if (!white_) {
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!white_) return nullptr;
    Uint32 pixel = 0xFFFFFFFF;
    SDL_UpdateTexture(white_, nullptr, &pixel, 4);
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
  }
  return white_;
}

// Returns a strip of 256 texels, one texel thick, shared by all rectangles with the same direction
// and colours. Any gradient that isn't vertical is taken as horizontal, so DrawGradientStrip
// filters out the other kinds first. Opacity is not in the key, because the caller sets it as
// alpha modulation.
SDL_Texture* SdlDrawContext::GradientStrip(const Paint& paint) {
  bool vertical = paint.gradient == GradientKind::Vertical;
  std::string key = (vertical ? "v" : "h") + paint.color.ToHex() + paint.to.ToHex();
  if (auto it = gradients_.find(key); it != gradients_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  constexpr int kSteps = 256;
  // Vertical strips run bottom (first colour) to top, so the texture's first row is the top.
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                        vertical ? 1 : kSteps, vertical ? kSteps : 1);
  if (!texture) return nullptr;
  std::vector<Uint32> pixels(kSteps);
  for (int i = 0; i < kSteps; ++i) {
    // Dividing by 255 rather than 256 lets the last texel reach the end colour exactly. In a
    // vertical strip row 0 has t = 0 and so takes `to`, while row 255 takes `color`.
    float t = static_cast<float>(i) / (kSteps - 1);
    Color c = Color::Lerp(paint.color, paint.to, vertical ? 1.0f - t : t);
    pixels[i] = Uint32(Channel(c.a)) << 24 | Uint32(Channel(c.r)) << 16 |
                Uint32(Channel(c.g)) << 8 | Channel(c.b);
  }
  // The last argument is the length of a row in bytes: 4 for the vertical strip, 1024 for the
  // horizontal one.
  SDL_UpdateTexture(texture, nullptr, pixels.data(), (vertical ? 1 : kSteps) * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  gradients_[key] = {texture, vertical ? 1 : kSteps, vertical ? kSteps : 1, frame_};
  return texture;
}

// Records a box in output pixels. Anything that draws without going through Submit has to call
// this, in measuring passes too, or its pixels would be missing from the bounds.
void SdlDrawContext::AddBounds(float x, float y, float width, float height) {
  bounds_.Add(x, y);
  bounds_.Add(x + width, y + height);
}

// Limits drawing to a box in output pixels; null or an empty box lifts the limit. The box is
// copied to clip_ so that RestoreTarget can apply it again, in which case `clip` points at clip_
// itself.
void SdlDrawContext::SetClip(const PixelBounds* clip) {
  clipped_ = clip && !clip->empty;
  if (clipped_) clip_ = *clip;
  if (!clipped_) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // The casts cut off fractions. Boxes from FrameDamage::Boxes lie on whole pixels, so nothing is
  // lost for them.
  SDL_Rect box{static_cast<int>(clip_.left), static_cast<int>(clip_.top),
               static_cast<int>(clip_.right - clip_.left), static_cast<int>(clip_.bottom - clip_.top)};
  SDL_RenderSetClipRect(renderer_, &box);
}

// Ends a detour into a texture. clipped_ must already hold the outer state when this runs, as it
// decides whether the clip comes back.
void SdlDrawContext::RestoreTarget(SDL_Texture* previous) {
  SDL_SetRenderTarget(renderer_, previous);
  // A new target starts unclipped.
  if (clipped_) SetClip(&clip_);
}

// Draws a mesh given in output pixels, with `texture` or, when that is null, in its vertex
// colours. Does nothing for a mesh without triangles.
void SdlDrawContext::Submit(const Mesh& mesh, SDL_Texture* texture) {
  if (mesh.indices.empty()) return;
  // The full extent is recorded even where the clip will cut the drawing, so the bounds describe
  // the whole shape and not just the part drawn again this time.
  for (const MeshVertex& v : mesh.vertices) bounds_.Add(v.position.x, v.position.y);
  if (measuring_) return;
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(mesh.vertices.size());
  for (const MeshVertex& v : mesh.vertices) {
    vertices.push_back(
        {{v.position.x, v.position.y},
         {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
         {v.uv.x, v.uv.y}});
  }
  // Both groups of triangles index the same vertex array, so splitting them copies indices but no
  // vertices.
  auto draw = [&](SDL_Texture* t, const std::vector<int>& indices) {
    if (indices.empty()) return;
    if (SDL_RenderGeometry(renderer_, t, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size())) != 0) {
      // A failing renderer would fail on every call, so the message is logged once per run, shared
      // by all contexts.
      static bool reported = false;
      if (!reported) LogError(std::string("render: geometry failed: ") + SDL_GetError());
      reported = true;
    }
  };
  if (texture) {
    draw(texture, mesh.indices);
    return;
  }
  // Opaque triangles need no blending (the software renderer fills them
  // directly). The others are drawn as a white texture tinted per vertex:
  // the software renderer blends textured triangles in place, while it
  // blends untextured ones through a temporary surface per triangle.
  std::vector<int> opaque, blended;
  // A triangle is solid when all three corners have alpha 255; a rim triangle with 255, 255 and 0
  // is blended. All solid ones are drawn before all blended ones, so within one mesh an opaque
  // triangle can't be relied on to cover a translucent one that comes earlier.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const int* t = &mesh.indices[i];
    bool solid = vertices[t[0]].color.a == 255 && vertices[t[1]].color.a == 255 &&
                 vertices[t[2]].color.a == 255;
    (solid ? opaque : blended).insert((solid ? opaque : blended).end(), t, t + 3);
  }
  // The renderer's draw blend mode applies to untextured geometry. It is left at BLEND afterwards,
  // which also serves the blended triangles if WhiteTexture returned null.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  draw(nullptr, opaque);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (!blended.empty()) {
    // The middle of the single texel, so sampling yields pure white and the vertex colour decides.
    // The opaque triangles are already submitted, so changing the shared vertices can't affect
    // them.
    for (SDL_Vertex& v : vertices) v.tex_coord = {0.5f, 0.5f};
    draw(WhiteTexture(), blended);
  }
}

void SdlDrawContext::FillRoundedRect(const Affine2& transform, Rect rect, float radius,
                                     const Paint& paint, float softness) {
  // Plain axis-aligned rectangles (backdrops, dimming layers) take the
  // renderer's own fill, much faster than triangles in software; gradient
  // ones become sprites like any other shape, or, until they do, a
  // stretched gradient strip.
  bool axisAligned = radius <= 0 && softness <= 0 && transform.b == 0 && transform.c == 0;
  // The mapping or a mirroring transform can swap which corner is left or top, hence the min and
  // abs. Opacity is multiplied in first, so a full-alpha colour in a half-faded node is still
  // blended.
  if (axisAligned && paint.gradient == GradientKind::None) {
    Vector2 a = mapping_.ToPixels(transform.Apply(rect.Min()));
    Vector2 b = mapping_.ToPixels(transform.Apply(rect.Max()));
    AddBounds(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    if (measuring_) return;
    Color c = paint.color;
    c.a *= Opacity();
    SDL_SetRenderDrawBlendMode(renderer_, c.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
    SDL_FRect box{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    SDL_RenderFillRectF(renderer_, &box);
    // Leaves blending on, so that later untextured drawing doesn't overwrite what is behind it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  Tessellator tess([&](Vector2 p) { return mapping_.ToPixels(transform.Apply(p)); }, Opacity());
  float scale = tess.PixelScale(rect.Center());
  // One pixel of edge smoothing plus the softness converted to pixels: softness 4 at 2 pixels per
  // unit gives 9.
  float feather = 1.0f + softness * scale;
  // The tessellator is a parameter because the same geometry is built in two ways: by the caller
  // in output pixels with the current opacity, or by DrawShape in sprite pixels at full opacity.
  auto build = [&](const Tessellator& t, Mesh& mesh) {
    t.FillOutline(t.RoundedRectOutline(rect, radius), rect, paint, feather, mesh, true);
  };
  ShapeKey key;
  key.kind = 1;
  // The radius is capped at half the shorter side, so larger radii share a key: on a 60 x 40
  // rectangle at scale 1, radius 50 is stored as 20 * 4 = 80, just like radius 20.
  key.radius = Quarters(std::min(radius, std::min(rect.width, rect.height) * 0.5f) * scale);
  key.feather = Quarters(feather);
  if (DrawShape(key, transform, rect, feather, paint, build)) return;
  // Comes after DrawShape because the strip has no feathered rim; it fills in while no sprite is
  // available.
  if (axisAligned && DrawGradientStrip(transform, rect, paint)) return;
  mesh_.Clear();
  build(tess, mesh_);
  Submit(mesh_);
}

// Stretches the shared strip over the rectangle. Returns false, with nothing drawn, for other
// gradient kinds or when the strip can't be made, and the caller then uses triangles.
bool SdlDrawContext::DrawGradientStrip(const Affine2& transform, Rect rect, const Paint& paint) {
  if (paint.gradient != GradientKind::Horizontal && paint.gradient != GradientKind::Vertical)
    return false;
  SDL_Texture* strip = GradientStrip(paint);
  if (!strip) return false;
  Vector2 a = mapping_.ToPixels(transform.Apply(rect.Min()));
  Vector2 b = mapping_.ToPixels(transform.Apply(rect.Max()));
  SDL_SetTextureAlphaMod(strip, Channel(Opacity()));
  // The strip runs from `color` at its first texel; pixels grow downwards.
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  // Row 0 of a vertical strip holds `to`, the colour of the rectangle's Max edge. That is right as
  // long as Max lands above Min on screen; when Min comes out on top, the strip has to be turned
  // over. The horizontal case mirrors in the same way when Min lands on the right.
  if (paint.gradient == GradientKind::Vertical && a.y < b.y) flip = SDL_FLIP_VERTICAL;
  if (paint.gradient == GradientKind::Horizontal && a.x > b.x) flip = SDL_FLIP_HORIZONTAL;
  SDL_FRect box{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  AddBounds(box.x, box.y, box.w, box.h);
  if (!measuring_) SDL_RenderCopyExF(renderer_, strip, nullptr, &box, 0.0, nullptr, flip);
  return true;
}

// Takes the same route as FillRoundedRect: a sprite when DrawShape can provide one, otherwise
// triangles. `kind` keeps its keys apart from rectangles of equal size.
void SdlDrawContext::FillEllipse(const Affine2& transform, Rect rect, const Paint& paint,
                                 float softness) {
  Tessellator tess([&](Vector2 p) { return mapping_.ToPixels(transform.Apply(p)); }, Opacity());
  float feather = 1.0f + softness * tess.PixelScale(rect.Center());
  auto build = [&](const Tessellator& t, Mesh& mesh) {
    t.FillOutline(t.EllipseOutline(rect), rect, paint, feather, mesh, true);
  };
  ShapeKey key;
  key.kind = 2;
  key.feather = Quarters(feather);
  if (DrawShape(key, transform, rect, feather, paint, build)) return;
  mesh_.Clear();
  build(tess, mesh_);
  Submit(mesh_);
}

void SdlDrawContext::FillRing(const Affine2& transform, Vector2 center, float innerRadius,
                              float outerRadius, const Paint& paint) {
  Tessellator tess([&](Vector2 p) { return mapping_.ToPixels(transform.Apply(p)); }, Opacity());
  auto build = [&](const Tessellator& t, Mesh& mesh) {
    t.FillRing(center, innerRadius, outerRadius, paint, mesh);
  };
  ShapeKey key;
  key.kind = 3;
  // The outer radius needs no field of its own, since DrawShape stores the width and height of the
  // box around the ring.
  key.inner = Quarters(innerRadius * tess.PixelScale(center));
  Rect outer{center.x - outerRadius, center.y - outerRadius, outerRadius * 2, outerRadius * 2};
  if (DrawShape(key, transform, outer, 1.0f, paint, build)) return;
  mesh_.Clear();
  build(tess, mesh_);
  Submit(mesh_);
}

// Copies the shape from a sprite, making the sprite if the shape has held still. True means the
// shape is dealt with; false means nothing was drawn and the caller must submit its own triangles.
// `key` arrives with the fields special to the shape, and the size, offset and colours are filled
// in here. `extent` is the width of the soft rim in pixels.
bool SdlDrawContext::DrawShape(ShapeKey key, const Affine2& transform, Rect rect, float extent,
                               const Paint& paint, const Tessellate& tessellate) {
  // Only upright shapes: a turned or mirrored one is drawn directly.
  if (transform.b != 0 || transform.c != 0 || transform.a <= 0 || transform.d <= 0) return false;
  Vector2 a = mapping_.ToPixels(transform.Apply(rect.Min()));
  Vector2 b = mapping_.ToPixels(transform.Apply(rect.Max()));
  float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  float width = std::abs(b.x - a.x), height = std::abs(b.y - a.y);
  if (width < 2 || height < 2) return false;
  // Room around the shape for its rim. An extent of 1 gives a margin of 2 + 2 = 4, so a shape 100
  // pixels wide gets a texture of 100 + 8 + 1 = 109; the extra pixel takes up the offset within
  // the pixel.
  int margin = static_cast<int>(std::ceil(extent * 1.5f)) + 2;
  int textureWidth = static_cast<int>(std::ceil(width)) + 2 * margin + 1;
  int textureHeight = static_cast<int>(std::ceil(height)) + 2 * margin + 1;
  // Widened to 64 bits before multiplying, as a hugely scaled shape could overflow an int.
  int64_t pixels = int64_t(textureWidth) * textureHeight;
  if (pixels > kLargestSprite) return false;
  // The sprite is drawn for the shape's offset within its pixel, in quarters.
  float cellX = std::floor(left), cellY = std::floor(top);
  key.offsetX = Quarters(left - cellX);
  key.offsetY = Quarters(top - cellY);
  // Rounding can reach a full pixel: left = 10.9 gives cell 10 and offset 3.6, rounded to 4, which
  // becomes cell 11 with offset 0. Without the carry, one picture would have two keys.
  if (key.offsetX == 4) cellX += 1, key.offsetX = 0;
  if (key.offsetY == 4) cellY += 1, key.offsetY = 0;
  key.width = Quarters(width);
  key.height = Quarters(height);
  key.gradient = static_cast<int>(paint.gradient);
  key.from = Packed(paint.color);
  // A flat shape ignores `to`, so it is left out of the key; otherwise equal shapes with different
  // unused colours would each get a sprite.
  key.to = paint.gradient == GradientKind::None ? 0 : Packed(paint.to);
  float originX = cellX - static_cast<float>(margin), originY = cellY - static_cast<float>(margin);
  // Reports the whole sprite box even if the shape ends up drawn directly, since measuring can't
  // know which way will be taken. It returns before the lookup, so a measuring pass neither counts
  // as a sighting nor switches the render target.
  if (measuring_) {
    AddBounds(originX, originY, static_cast<float>(textureWidth), static_cast<float>(textureHeight));
    return true;
  }

  auto found = sprites_.find(key);
  if (found == sprites_.end()) {
    // A shape seen for the first time may be one frame of an animation:
    // it becomes a sprite when it shows up again unchanged.
    auto [seen, first] = seenShapes_.try_emplace(key, frame_);
    // With a first sighting in frame 7, a second draw in frame 7 or 8 goes on to make the sprite,
    // while one in frame 9 starts over. Two equal shapes in one frame therefore qualify at once.
    if (first || seen->second + 1 < frame_) {
      seen->second = frame_;
      return false;
    }
    // Nothing is evicted to make room; further shapes are drawn directly until EndFrame drops idle
    // sprites.
    if (spritePixels_ + pixels > kSpriteBudget) return false;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, textureWidth, textureHeight);
    if (!texture) return false;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Copied pixel for pixel: no filtering to pay for.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    // Straight alpha: the sprite starts as the shape's own colour, fully
    // transparent, so blending the rim into it keeps the colour and only
    // sets the coverage; drawn with the same triangles as a direct draw.
    float shiftX = originX + (left - cellX - key.offsetX * 0.25f);
    // The shift also removes what rounding to quarters left over, so every shape with this key
    // gives the same pixels. With left = 10.3 and margin 4, the cell is 10, the offset 1 and the
    // origin 6; the shift is 6.05 and the shape starts at 4.25 in the sprite, the margin plus one
    // quarter.
    float shiftY = originY + (top - cellY - key.offsetY * 0.25f);
    // Opacity is 1 here because the sprite outlives this draw; the current opacity is applied when
    // it is copied.
    Tessellator local(
        [&](Vector2 p) {
          Vector2 q = mapping_.ToPixels(transform.Apply(p));
          return Vector2{q.x - shiftX, q.y - shiftY};
        },
        1.0f);
    Mesh mesh;
    tessellate(local, mesh);
    Color ground = paint.gradient == GradientKind::None ? paint.color
                                                         : Color::Lerp(paint.color, paint.to, 0.5f);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    PixelBounds outerBounds = bounds_;
    SDL_SetRenderTarget(renderer_, texture);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(ground.r), Channel(ground.g), Channel(ground.b), 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    Submit(mesh);
    // Submit has added positions counted from the sprite's corner, which mean nothing in the
    // output, so they are thrown away.
    bounds_ = outerBounds;
    RestoreTarget(previous);
    // From here sprites_ keeps track of the shape. Once its sprite is dropped for idleness, it has
    // to prove itself again.
    seenShapes_.erase(key);
    spritePixels_ += pixels;
    found = sprites_.emplace(key, ShapeSprite{{texture, textureWidth, textureHeight, frame_}})
                .first;
  }
  ShapeSprite& sprite = found->second;
  sprite.picture.lastUsed = frame_;
  // Equal shapes share one texture but may have different opacities, so the modulation is set
  // before every copy.
  SDL_SetTextureAlphaMod(sprite.picture.texture, Channel(Opacity()));
  // The origin is a whole number already, so the casts are exact and the copy keeps its size, as
  // the unfiltered texture needs.
  SDL_Rect box{static_cast<int>(originX), static_cast<int>(originY), sprite.picture.width,
               sprite.picture.height};
  AddBounds(originX, originY, static_cast<float>(box.w), static_cast<float>(box.h));
  SDL_RenderCopy(renderer_, sprite.picture.texture, nullptr, &box);
  return true;
}

// Tessellated anew on every call, as a ShapeKey has no place for a list of points.
void SdlDrawContext::FillPolygon(const Affine2& transform, std::span<const Vector2> points,
                                 const Paint& paint) {
  // Fewer than three points enclose no area, and the lines below read points[0]. The box around
  // the points is passed on as the rectangle that the paint refers to.
  if (points.size() < 3) return;
  Vector2 lo = points[0], hi = points[0];
  for (Vector2 p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  Tessellator tess([&](Vector2 p) { return mapping_.ToPixels(transform.Apply(p)); }, Opacity());
  mesh_.Clear();
  tess.FillOutline(points, Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, paint, 1.0f, mesh_);
  Submit(mesh_);
}

void SdlDrawContext::StrokePolyline(const Affine2& transform, std::span<const Vector2> points,
                                    float width, Color color, bool closed) {
  Tessellator tess([&](Vector2 p) { return mapping_.ToPixels(transform.Apply(p)); }, Opacity());
  mesh_.Clear();
  tess.StrokePolyline(points, width, color, closed, mesh_);
  Submit(mesh_);
}

// Returns the texture of a picture, loading it at first use, or null if it can't be loaded. A
// given `file` takes precedence over `name`.
SdlDrawContext::CachedTexture* SdlDrawContext::Picture(const std::string& name,
                                                       const std::string& file,
                                                       uint64_t fileVersion) {
  // The version is part of the key, so a changed file is loaded as a new picture: version 3 of
  // a.png is "file:a.png#3". The prefix sets files apart from resource names.
  const std::string key =
      file.empty() ? name : "file:" + file + "#" + std::to_string(fileVersion);
  if (auto it = images_.find(key); it != images_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  // Failures are remembered, so a missing picture costs one disk access and one warning instead of
  // one per frame. A new file version has a new key and is tried again.
  if (missingImages_.count(key)) return nullptr;
  std::optional<std::filesystem::path> path;
  if (!file.empty())
    path = std::filesystem::path(file);
  else if (Resources::IsSafeName(name))
    path = resources_.Find(name, {".png"});
  SDL_Surface* surface = path ? IMG_Load(path->string().c_str()) : nullptr;
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (!texture) {
    LogWarning("render: cannot load picture \"" + (file.empty() ? name : file) + "\"");
    missingImages_[key] = true;
    // The surface exists when the picture was read but the texture could not be made, so it still
    // has to be freed.
    if (surface) SDL_FreeSurface(surface);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  CachedTexture cached{texture, surface->w, surface->h, frame_};
  SDL_FreeSurface(surface);
  return &(images_[key] = cached);
}

// Size in the picture's own pixels. Asking loads the picture into the cache; one that can't be
// loaded has size zero.
Vector2 SdlDrawContext::ImageSize(const std::string& name) {
  CachedTexture* t = Picture(name);
  return t ? Vector2{static_cast<float>(t->width), static_cast<float>(t->height)} : Vector2{};
}

void SdlDrawContext::DrawImage(const Affine2& transform, Rect rect, const ImageDraw& image) {
  CachedTexture* picture = Picture(image.name, image.file, image.fileVersion);
  if (!picture || rect.width <= 0 || rect.height <= 0) return;
  // Shrinks the rectangle to the picture's shape and centres it. A square picture in a 200 x 100
  // rectangle has aspect 1 against 2, so the width becomes 100 and x moves by 50.
  if (image.preserveAspect && picture->height > 0) {
    float aspect = static_cast<float>(picture->width) / static_cast<float>(picture->height);
    Rect fitted = rect;
    if (rect.width / rect.height > aspect) {
      fitted.width = rect.height * aspect;
      fitted.x += (rect.width - fitted.width) * 0.5f;
    } else {
      fitted.height = rect.width / aspect;
      fitted.y += (rect.height - fitted.height) * 0.5f;
    }
    rect = fitted;
  }
  Color tint = image.tint;
  tint.a *= Opacity();
  float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  auto toPixels = [&](Vector2 local) { return mapping_.ToPixels(transform.Apply(local)); };
  // Texture v runs top to bottom; local y runs bottom to top.
  auto uvOf = [&](Vector2 local) {
    return Vector2{(local.x - rect.x) / rect.width, 1.0f - (local.y - rect.y) / rect.height};
  };
  mesh_.Clear();
  if (image.fillMethod == FillMethod::Radial360 && fill < 1.0f) {
    // A fan from the centre sweeping from 12 o'clock, clockwise unless fillFromEnd.
    Vector2 center = rect.Center();
    int middle = mesh_.Add(toPixels(center), tint, uvOf(center));
    // 64 steps make a full turn, so half a fill takes 32. At least 2 keeps the division by `steps`
    // valid when fill is 0, where the fan has no area.
    int steps = std::max(2, static_cast<int>(std::ceil(64 * fill)));
    float half = std::max(rect.width, rect.height);
    for (int i = 0; i <= steps; ++i) {
      float angle = std::numbers::pi_v<float> / 2 + (image.fillFromEnd ? 1.0f : -1.0f) * 2 *
                                                        std::numbers::pi_v<float> * fill * i /
                                                        steps;
      Vector2 dir{std::cos(angle), std::sin(angle)};
      // Where the ray leaves the rectangle.
      float tx = std::abs(dir.x) > 1e-6f ? (rect.width * 0.5f) / std::abs(dir.x) : half * 4;
      // The nearer side ends the ray. A direction almost parallel to a side would divide by nearly
      // zero, so it gets a distance too long to win: in a 100 x 60 rectangle the ray at angle 0
      // has tx = 50 and ty = 400, and stops at 50.
      float ty = std::abs(dir.y) > 1e-6f ? (rect.height * 0.5f) / std::abs(dir.y) : half * 4;
      Vector2 edge = center + dir * std::min(tx, ty);
      mesh_.Add(toPixels(edge), tint, uvOf(edge));
      // The centre is vertex 0 and edge point i is vertex i + 1, so this joins the previous edge
      // point to the new one; the first point has no predecessor.
      if (i > 0) mesh_.Triangle(middle, middle + i, middle + i + 1);
    }
  } else {
    // `shown` shrinks but uvOf still measures against the full rectangle, so a partial fill cuts
    // the picture off instead of squeezing it. A horizontal fill of 0.25 shows u from 0 to 0.25,
    // or from 0.75 to 1 with fillFromEnd. A full radial fill also ends up here, as a plain quad.
    Rect shown = rect;
    if (fill < 1.0f) {
      if (image.fillMethod == FillMethod::Horizontal) {
        shown.width = rect.width * fill;
        if (image.fillFromEnd) shown.x = rect.x + rect.width - shown.width;
      } else {
        shown.height = rect.height * fill;
        if (image.fillFromEnd) shown.y = rect.y + rect.height - shown.height;
      }
    }
    const Vector2 corners[4] = {shown.Min(),
                                {shown.x + shown.width, shown.y},
                                shown.Max(),
                                {shown.x, shown.y + shown.height}};
    for (Vector2 c : corners) mesh_.Add(toPixels(c), tint, uvOf(c));
    mesh_.Quad(0, 1, 2, 3);
  }
  Submit(mesh_, picture->texture);
}

// The reference points into the cache and EndFrame may erase the entry, so use it within the frame
// and don't keep it.
const TextLayout& SdlDrawContext::CachedLayout(const TextStyle& style, std::string_view text,
                                               float scale, float width, float height) {
  // Laying text out measures every piece with the font; labels rarely change.
  char buffer[160];
  // Everything passed to the layout that can move a glyph has to be in this key, or a changed
  // label would keep its old layout. Colour is left out because DrawText applies it while drawing.
  // The free text goes last, so its content can't be confused with the fields before it.
  std::snprintf(buffer, sizeof buffer, "%d|%g|%d|%d|%d|%g|%g|%d|%g|%g|%g|",
                static_cast<int>(style.face), style.fontSize, static_cast<int>(style.align),
                style.wrap, style.bestFit, style.minFontSize, style.lineSpacing, style.richText,
                scale, width, height);
  std::string key = buffer;
  key.append(text);
  auto it = layouts_.find(key);
  if (it == layouts_.end())
    it = layouts_
             .emplace(key,
                      CachedLayoutEntry{fonts_.Layout(style, text, scale, width, height), frame_})
             .first;
  it->second.lastUsed = frame_;
  return it->second.layout;
}

// One texture per font, pixel size and string, drawn in white so that modulation can give it any
// colour. Null means there is nothing to draw, and DrawText skips the run.
SdlDrawContext::CachedTexture* SdlDrawContext::TextTexture(const TextRun& run) {
  std::string key = std::to_string(run.font) + ":" + std::to_string(run.pixelSize) + ":" + run.text;
  if (auto it = textTextures_.find(key); it != textTextures_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  TTF_Font* font = fonts_.Font(run.font, run.pixelSize);
  // Runs of only spaces and tabs have no visible pixels, so no texture is spent on them.
  if (!font || run.text.find_first_not_of(" \t") == std::string::npos) return nullptr;
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  // The size has to be taken before the surface is freed.
  CachedTexture cached{texture, surface->w, surface->h, frame_};
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return &(textTextures_[key] = cached);
}

void SdlDrawContext::DrawText(const Affine2& transform, Rect rect, const TextStyle& style,
                              std::string_view text) {
  if (!fonts_.Loaded() || text.empty()) return;
  auto toPixels = [&](Vector2 local) { return mapping_.ToPixels(transform.Apply(local)); };
  Tessellator probe(toPixels, 1.0f);
  // Layout happens in pixels at the rounded scale, and run positions are divided by the same scale
  // to get back to local units. At a true scale of 1.3 the rounded one is 1.297, so a width of 200
  // is laid out as 259.4, and a run at x = 129.7 lies 100 units in.
  float scale = QuantizedScale(probe.PixelScale(rect.Center()));
  const TextLayout& layout =
      CachedLayout(style, text, scale, rect.width * scale, rect.height * scale);
  Color color = style.color;
  color.a *= Opacity();
  float top = rect.y + rect.height;
  const bool upright = transform.b == 0 && transform.c == 0 && transform.a > 0 && transform.d > 0;
  for (const TextRun& run : layout.runs) {
    CachedTexture* t = TextTexture(run);
    if (!t) continue;
    // The run's box in local units: x from the left edge, y down from the top.
    float x0 = rect.x + run.x / scale, x1 = x0 + static_cast<float>(t->width) / scale;
    float y0 = top - run.y / scale, y1 = y0 - static_cast<float>(t->height) / scale;
    if (upright) {
      // An upright run is a plain copy, far cheaper than two textured
      // triangles in the software renderer.
      Vector2 a = toPixels({x0, y0}), b = toPixels({x1, y1});
      SDL_FRect box{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                    std::abs(b.y - a.y)};
      AddBounds(box.x, box.y, box.w, box.h);
      if (measuring_) continue;
      // Labels with the same text share the texture, so colour and alpha are set before each copy
      // and not just when it is made.
      SDL_SetTextureColorMod(t->texture, Channel(color.r), Channel(color.g), Channel(color.b));
      SDL_SetTextureAlphaMod(t->texture, Channel(color.a));
      SDL_RenderCopyF(renderer_, t->texture, nullptr, &box);
      continue;
    }
    mesh_.Clear();
    mesh_.Add(toPixels({x0, y0}), color, {0, 0});
    mesh_.Add(toPixels({x1, y0}), color, {1, 0});
    mesh_.Add(toPixels({x1, y1}), color, {1, 1});
    mesh_.Add(toPixels({x0, y1}), color, {0, 1});
    mesh_.Quad(0, 1, 2, 3);
    // Here the vertices carry the colour. An upright label may have left its own modulation on
    // this texture, which would tint the run twice.
    SDL_SetTextureColorMod(t->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(t->texture, 255);
    Submit(mesh_, t->texture);
  }
}

// Keeps what `draw` paints as a texture belonging to `owner` and runs `draw` again only when the
// layer is stale. The caller has to pass a new `version` whenever the content changes, as nothing
// else reveals it.
void SdlDrawContext::DrawCached(const void* owner, uint64_t version, const Affine2& transform,
                                Rect rect, const std::function<void(DrawContext&)>& draw) {
  // Only axis-aligned layers are kept as pictures; a turning one draws directly.
  if (transform.b != 0 || transform.c != 0) {
    draw(*this);
    return;
  }
  Vector2 a = mapping_.ToPixels(transform.Apply(rect.Min()));
  Vector2 b = mapping_.ToPixels(transform.Apply(rect.Max()));
  // Rounded outwards to whole pixels, so the copy is exact: an extent from 10.4 to 20.2 starts at
  // 10 and is ceil(10.2) = 11 wide.
  float x0 = std::floor(std::min(a.x, b.x)), y0 = std::floor(std::min(a.y, b.y));
  int width = static_cast<int>(std::ceil(std::max(a.x, b.x) - x0));
  int height = static_cast<int>(std::ceil(std::max(a.y, b.y) - y0));
  if (width <= 0 || height <= 0) return;
  AddBounds(x0, y0, static_cast<float>(width), static_cast<float>(height));
  // The box is enough for measuring, so neither the texture nor `draw` is touched.
  if (measuring_) return;
  CachedLayer& layer = layers_[owner];
  // Position and scale count as well, because the content was rasterised for one place on the
  // pixel grid. Opacity doesn't, since it is applied on copying; a fading layer is not drawn
  // again.
  bool stale = !layer.picture.texture || layer.version != version || layer.picture.width != width ||
               layer.picture.height != height || layer.x != x0 || layer.y != y0 ||
               layer.scale != mapping_.scale;
  if (stale) {
    if (layer.picture.texture && (layer.picture.width != width || layer.picture.height != height)) {
      SDL_DestroyTexture(layer.picture.texture);
      layer.picture.texture = nullptr;
    }
    if (!layer.picture.texture) {
      layer.picture.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_TARGET, width, height);
      if (!layer.picture.texture) {
        // Takes out the entry that the lookup just created, so no layer without a texture stays
        // behind. `layer` is dangling from here on, hence the return.
        layers_.erase(owner);
        draw(*this);
        return;
      }
      SDL_SetTextureBlendMode(layer.picture.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(layer.picture.texture, SDL_ScaleModeNearest);
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    // The layer is drawn whole and unclipped; what it touches inside is its own.
    PixelBounds outerBounds = bounds_;
    bool outerClipped = clipped_;
    // Drawing the layer may itself make sprites, whose RestoreTarget comes back to this texture;
    // with clipped_ still set, it would apply the frame's clip there and cut the layer.
    clipped_ = false;
    SDL_SetRenderTarget(renderer_, layer.picture.texture);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    CanvasMapping saved = mapping_;
    float opacity = Opacity();
    // Moves the mapping so that the box's top left corner falls on pixel 0, 0 of the texture; x
    // shifts through the origin, y through the output height.
    mapping_.origin.x -= x0;
    mapping_.outputHeight -= y0;
    // The texture holds the layer at full opacity. Keeping the outer value here would apply it
    // twice, once inside and once on copying.
    SetOpacity(1.0f);
    draw(*this);
    SetOpacity(opacity);
    mapping_ = saved;
    bounds_ = outerBounds;
    // Has to come before RestoreTarget, which reads clipped_ to decide whether to set the clip
    // again.
    clipped_ = outerClipped;
    RestoreTarget(previous);
    layer.picture.width = width;
    layer.picture.height = height;
    layer.version = version;
    layer.x = x0;
    layer.y = y0;
    layer.scale = mapping_.scale;
  }
  layer.picture.lastUsed = frame_;
  SDL_SetTextureAlphaMod(layer.picture.texture, Channel(Opacity()));
  SDL_FRect box{x0, y0, static_cast<float>(width), static_cast<float>(height)};
  SDL_RenderCopyF(renderer_, layer.picture.texture, nullptr, &box);
}

}  // namespace engine
