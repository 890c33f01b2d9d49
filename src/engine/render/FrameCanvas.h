#pragma once
// The window's picture kept in a texture, so that a frame draws again only
// what changed since the last one. Each node's drawing is fingerprinted
// (FrameSignature); where a node's fingerprint changed, or the node came,
// went or moved in the draw order (FrameDamage), the pixels it covered before
// and covers now are cleared and every node touching them is drawn again,
// clipped to that box. A frame whose changes cover most of the screen is
// drawn whole; one without changes draws nothing. The finished canvas is
// then copied to the renderer's output. One per window renderer; the
// headless host draws straight into its surface unless a benchmark asks
// for a window's frames.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Node.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/PixelBounds.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlDrawContext;

class FrameCanvas {
 public:
  explicit FrameCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~FrameCanvas();
  FrameCanvas(const FrameCanvas&) = delete;
  FrameCanvas& operator=(const FrameCanvas&) = delete;

  // Brings the canvas of `width` x `height` pixels up to date with the tree
  // and tells whether anything on it changed (false: the output may keep
  // showing the last frame). The tree is clipped to `scene`; `background`
  // paints what lies behind it (it may be clipped to the boxes drawn
  // again), and a new `backgroundVersion` draws the frame whole. Without a
  // kept texture (a renderer without render targets) a changed frame is
  // drawn whole, straight into the output.
  bool Update(const Node& root, SdlDrawContext& context, int width, int height,
              const PixelBounds& scene, uint64_t backgroundVersion,
              const std::function<void()>& background);
  // Copies the canvas to the output (the renderer's default target).
  void Show();
  // Update, then Show.
  void Draw(const Node& root, SdlDrawContext& context, int width, int height,
            const PixelBounds& scene, uint64_t backgroundVersion,
            const std::function<void()>& background) {
    Update(root, context, width, height, scene, backgroundVersion, background);
    Show();
  }
  // The next Update draws whole, from an empty canvas (its pixels were lost).
  void Invalidate() { whole_ = true; }
  // Whether the canvas is kept in a texture between frames.
  bool Keeps() const { return canvas_ != nullptr; }
  // The boxes the last Update drew (one box of the output for a whole
  // frame, none when nothing changed).
  const std::vector<PixelBounds>& LastBoxes() const { return lastBoxes_; }
  // Share of the canvas drawn by the last Update (1 for a whole frame).
  float LastRedrawnShare() const { return lastShare_; }

 private:
  void DrawWhole(std::vector<CanvasItem>& items, SdlDrawContext& context, const PixelBounds& scene,
                 const std::function<void()>& background);
  void DrawBoxes(const std::vector<CanvasItem>& items, SdlDrawContext& context,
                 const PixelBounds& scene, const std::function<void()>& background);

  SDL_Renderer* renderer_;
  SDL_Texture* canvas_ = nullptr;
  int width_ = 0, height_ = 0;
  std::vector<CanvasItem> items_;
  bool whole_ = true;
  uint64_t backgroundVersion_ = 0;
  std::vector<PixelBounds> lastBoxes_;
  float lastShare_ = 1;
};

}  // namespace engine
