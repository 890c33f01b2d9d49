#pragma once
// The window's picture kept in a texture, so that a frame draws again only
// what changed since the last one. Each node's drawing is fingerprinted
// (FrameSignature); where a node's fingerprint changed, the pixels it covered
// before and covers now are cleared and every node touching them is drawn
// again, clipped to that box. A frame whose nodes differ in number or order,
// or whose changes cover most of the screen, is drawn whole. The finished
// canvas is then copied to the renderer's output. One per window renderer;
// the headless host draws straight into its surface instead.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Node.h"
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

  // Brings the canvas up to date with the tree and copies it to the output
  // (the renderer's default target) of `width` x `height` pixels. The tree
  // is clipped to `scene`; `background` paints what lies behind it (it may
  // be clipped to the boxes drawn again), and a new `backgroundVersion`
  // draws the frame whole.
  void Draw(const Node& root, SdlDrawContext& context, int width, int height,
            const PixelBounds& scene, uint64_t backgroundVersion,
            const std::function<void()>& background);
  // The next Draw starts from an empty canvas (its pixels were lost).
  void Invalidate() { whole_ = true; }
  // Share of the canvas drawn by the last Draw (1 for a whole frame).
  float LastRedrawnShare() const { return lastShare_; }

 private:
  struct Item {
    const Node* node = nullptr;
    uint64_t signature = 0;
    float opacity = 1;
    PixelBounds bounds;
  };

  SDL_Renderer* renderer_;
  SDL_Texture* canvas_ = nullptr;
  int width_ = 0, height_ = 0;
  std::vector<Item> items_;
  bool whole_ = true;
  uint64_t backgroundVersion_ = 0;
  float lastShare_ = 1;
};

}  // namespace engine
