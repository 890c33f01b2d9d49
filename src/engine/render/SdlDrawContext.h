#pragma once
// DrawContext on an SDL_Renderer (a window's or the software renderer of the
// headless host): shapes become anti-aliased triangles submitted with
// SDL_RenderGeometry, pictures are PNG textures loaded by resource name,
// text is SDL2_ttf runs cached as textures. Filled shapes that look the same
// from frame to frame (panels, buttons, cells, keys: the same size, colours
// and sub-pixel offset on screen) are drawn once into a sprite texture, shared
// by every shape that matches, and blitted; opacity is applied at the blit.
// Textures not drawn for a few seconds are released at EndFrame(). One per
// renderer; owned by the host.
#include <map>
#include <string>
#include <unordered_map>

#include "engine/DrawContext.h"
#include "engine/Resources.h"
#include "engine/render/CanvasMapping.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Mesh.h"
#include "engine/render/PixelBounds.h"
#include "engine/render/Tessellator.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlDrawContext : public DrawContext {
 public:
  SdlDrawContext(SDL_Renderer* renderer, const Resources& resources, const FontLibrary& fonts);
  ~SdlDrawContext() override;
  SdlDrawContext(const SdlDrawContext&) = delete;
  SdlDrawContext& operator=(const SdlDrawContext&) = delete;

  void SetMapping(const CanvasMapping& mapping) { mapping_ = mapping; }
  const CanvasMapping& Mapping() const { return mapping_; }
  // Releases textures unused for a while; call once per presented frame.
  void EndFrame();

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

  // Pixel size of a picture (0, 0 when it cannot be loaded).
  Vector2 ImageSize(const std::string& name);
  size_t CachedTextures() const { return textTextures_.size() + images_.size(); }
  size_t ShapeSprites() const { return sprites_.size(); }
  // Forgets the cached layers and sprites (their pixels are lost with a device reset).
  void DropCachedLayers();

  // Every call adds the pixels it touches to Bounds(); ResetBounds() starts afresh.
  const PixelBounds& Bounds() const { return bounds_; }
  void ResetBounds() { bounds_ = {}; }
  // While measuring, calls only add to Bounds() and draw nothing.
  void SetMeasuring(bool measuring) { measuring_ = measuring; }
  // Limits drawing to a box of the current target (null: no limit); kept
  // across the context's own switches to sprite and layer textures.
  void SetClip(const PixelBounds* clip);

 private:
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    uint64_t lastUsed = 0;
  };
  // What a cached shape looks like on screen, in quarter pixels and bytes.
  struct ShapeKey {
    int kind = 0, width = 0, height = 0, radius = 0, inner = 0, feather = 0, offsetX = 0,
        offsetY = 0, gradient = 0;
    uint32_t from = 0, to = 0;
    bool operator==(const ShapeKey&) const = default;
  };
  struct ShapeKeyHash {
    size_t operator()(const ShapeKey& k) const;
  };
  struct ShapeSprite {
    CachedTexture picture;
  };
  using Tessellate = std::function<void(const Tessellator&, Mesh&)>;
  // Draws a shape filling `rect` (plus `extent` pixels of rim and glow) as a
  // cached sprite; false when it cannot be cached and must be drawn directly.
  bool DrawShape(ShapeKey key, const Affine2& transform, Rect rect, float extent,
                 const Paint& paint, const Tessellate& tessellate);
  void Submit(const Mesh& mesh, SDL_Texture* texture = nullptr);
  void AddBounds(float x, float y, float width, float height);
  // Back to the target drawn into before a sprite or layer was made.
  void RestoreTarget(SDL_Texture* previous);
  // An upright gradient rectangle as a stretched strip; false for other paints.
  bool DrawGradientStrip(const Affine2& transform, Rect rect, const Paint& paint);
  CachedTexture* Picture(const std::string& name, const std::string& file = {},
                         uint64_t fileVersion = 0);
  CachedTexture* TextTexture(const TextRun& run);
  SDL_Texture* WhiteTexture();
  const TextLayout& CachedLayout(const TextStyle& style, std::string_view text, float scale,
                                 float width, float height);
  SDL_Texture* GradientStrip(const Paint& paint);

  SDL_Renderer* renderer_;
  const Resources& resources_;
  const FontLibrary& fonts_;
  CanvasMapping mapping_;
  std::unordered_map<std::string, CachedTexture> images_;
  std::unordered_map<std::string, CachedTexture> textTextures_;
  std::unordered_map<std::string, CachedTexture> gradients_;
  struct CachedLayoutEntry {
    TextLayout layout;
    uint64_t lastUsed = 0;
  };
  std::unordered_map<std::string, CachedLayoutEntry> layouts_;
  struct CachedLayer {
    CachedTexture picture;
    uint64_t version = 0;
    float x = 0, y = 0, scale = 0;
  };
  std::unordered_map<const void*, CachedLayer> layers_;
  std::unordered_map<ShapeKey, ShapeSprite, ShapeKeyHash> sprites_;
  // Shapes seen once: a shape becomes a sprite when it is seen again.
  std::unordered_map<ShapeKey, uint64_t, ShapeKeyHash> seenShapes_;
  std::map<std::string, bool> missingImages_;
  int64_t spritePixels_ = 0;
  PixelBounds bounds_;
  bool measuring_ = false;
  bool clipped_ = false;
  PixelBounds clip_;
  SDL_Texture* white_ = nullptr;
  uint64_t frame_ = 0;
  Mesh mesh_;
};

}  // namespace engine
