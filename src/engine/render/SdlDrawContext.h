#pragma once
// DrawContext on an SDL_Renderer (a window's or the software renderer of the
// headless host): shapes become anti-aliased triangles submitted with
// SDL_RenderGeometry, pictures are PNG textures loaded by resource name,
// text is SDL2_ttf runs cached as textures. Textures not drawn for a few
// seconds are released at EndFrame(). One per renderer; owned by the host.
#include <map>
#include <string>
#include <unordered_map>

#include "engine/DrawContext.h"
#include "engine/Resources.h"
#include "engine/render/CanvasMapping.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Mesh.h"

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

 private:
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    uint64_t lastUsed = 0;
  };
  void Submit(const Mesh& mesh, SDL_Texture* texture = nullptr);
  CachedTexture* Picture(const std::string& name);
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
  std::map<std::string, bool> missingImages_;
  SDL_Texture* white_ = nullptr;
  uint64_t frame_ = 0;
  Mesh mesh_;
};

}  // namespace engine
