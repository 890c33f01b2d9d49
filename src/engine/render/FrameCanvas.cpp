/*
 * Keeps the last drawn frame in a texture and repaints just the areas where nodes changed. Update
 * lists the nodes in draw order, reduces them to signatures and compares that list with the one
 * kept from the frame before. The resulting boxes are redrawn under a clip, or the frame is drawn
 * whole when they cover too much or the old picture cannot be reused. Show then copies the texture
 * to the output; it has to follow Update, which may leave the texture set as render target.
 */
#include "engine/render/FrameCanvas.h"

#include <SDL.h>

#include "engine/DrawOrder.h"
#include "engine/FrameSignature.h"
#include "engine/render/SdlDrawContext.h"

namespace engine {

namespace {

// Past this share of the screen a whole frame is cheaper than clipped passes.
constexpr float kWholeFrameShare = 0.6f;

// Boxes drawn as separate clipped passes: past a handful the two whose union
// grows least are joined.
constexpr size_t kMostBoxes = 6;

// Without an overlap the box comes back with no point added, which DrawBoxes checks for as empty.
// Edges 0 to 10 against 4 to 20 give 4 to 10.
PixelBounds Intersection(const PixelBounds& a, const PixelBounds& b) {
  PixelBounds box;
  if (!a.Intersects(b)) return box;
  box.Add(std::max(a.left, b.left), std::max(a.top, b.top));
  box.Add(std::min(a.right, b.right), std::min(a.bottom, b.bottom));
  return box;
}

PixelBounds Whole(int width, int height) {
  PixelBounds box;
  box.Add(0, 0);
  box.Add(static_cast<float>(width), static_cast<float>(height));
  return box;
}

}  // namespace

// The renderer must still be alive here, because SDL frees a renderer's textures along with it.
FrameCanvas::~FrameCanvas() {
  if (canvas_) SDL_DestroyTexture(canvas_);
}

bool FrameCanvas::Update(const Node& root, SdlDrawContext& context, int width, int height,
                         const PixelBounds& scene, uint64_t backgroundVersion,
                         const std::function<void()>& background) {
  if (backgroundVersion != backgroundVersion_) whole_ = true;
  backgroundVersion_ = backgroundVersion;
  if (!canvas_ || width != width_ || height != height_) {
    // A missing texture alone does not trigger another attempt: after a failed creation, frames go
    // without one until the size changes or a whole frame is due.
    if (width != width_ || height != height_ || whole_) {
      if (canvas_) SDL_DestroyTexture(canvas_);
      canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  width, height);
      if (canvas_) SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeNearest);
      width_ = width;
      height_ = height;
      whole_ = true;
    }
  }
  std::vector<DrawItem> order = DrawOrder::Collect(root);
  std::vector<CanvasItem> next(order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    FrameSignature signature;
    signature.SetOpacity(order[i].opacity);
    if (order[i].opacity > 0.0f) order[i].node->Draw(signature);
    next[i] = {order[i].node, signature.Value(), order[i].opacity, {}};
  }

  bool whole = whole_;
  if (!whole) {
    // Where each changed node was is known; where it is now is measured.
    FrameDamage damage(items_, next);
    context.SetMeasuring(true);
    // Measuring has to come before Boxes, which works from the new bounds as well as the old ones.
    for (size_t i : damage.Stale()) {
      context.ResetBounds();
      context.SetOpacity(next[i].opacity);
      if (next[i].opacity > 0.0f) next[i].node->Draw(context);
      next[i].bounds = context.Bounds();
    }
    context.SetMeasuring(false);
    context.SetOpacity(1.0f);
    lastBoxes_ = damage.Boxes(width, height, kMostBoxes);
    float area = 0;
    for (const PixelBounds& box : lastBoxes_) area += box.Area();
    // Boxes are summed one by one: at 1000 by 1000 the limit is 600000 pixels, so two of 500 by
    // 700 make 700000 and the frame is drawn whole.
    whole = area > kWholeFrameShare * static_cast<float>(width) * static_cast<float>(height);
    // Without a kept texture the output is drawn whole whenever anything changed.
    whole = whole || (!canvas_ && !lastBoxes_.empty());
    if (!whole) {
      lastShare_ = area / (static_cast<float>(width) * static_cast<float>(height));
      // Stored even when nothing gets drawn, since the next frame is compared with this list.
      items_ = std::move(next);
      if (lastBoxes_.empty()) return false;
      SDL_SetRenderTarget(renderer_, canvas_);
      DrawBoxes(items_, context, scene, background);
      return true;
    }
  }
  if (canvas_) SDL_SetRenderTarget(renderer_, canvas_);
  DrawWhole(next, context, scene, background);
  lastBoxes_ = {Whole(width, height)};
  lastShare_ = 1;
  items_ = std::move(next);
  whole_ = false;
  return true;
}

void FrameCanvas::DrawWhole(std::vector<CanvasItem>& items, SdlDrawContext& context,
                            const PixelBounds& scene, const std::function<void()>& background) {
  SDL_Renderer* r = renderer_;
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_RenderClear(r);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  background();
  context.SetClip(&scene);
  for (CanvasItem& item : items) {
    // Reset for each node so that the bounds are its own; later partial frames use them to find
    // the nodes touching a box.
    context.ResetBounds();
    context.SetOpacity(item.opacity);
    if (item.opacity > 0.0f) item.node->Draw(context);
    item.bounds = context.Bounds();
  }
  context.SetClip(nullptr);
  context.SetOpacity(1.0f);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

void FrameCanvas::DrawBoxes(const std::vector<CanvasItem>& items, SdlDrawContext& context,
                            const PixelBounds& scene, const std::function<void()>& background) {
  SDL_Renderer* r = renderer_;
  for (const PixelBounds& box : lastBoxes_) {
    context.SetClip(&box);
    SDL_Rect fill{static_cast<int>(box.left), static_cast<int>(box.top),
                  static_cast<int>(box.right - box.left), static_cast<int>(box.bottom - box.top)};
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(r, &fill);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    background();
    PixelBounds inside = Intersection(box, scene);
    if (inside.empty) continue;
    context.SetClip(&inside);
    for (const CanvasItem& item : items) {
      // Unchanged nodes touching the box are drawn again too, in their usual order, because the
      // fill has just erased them.
      if (item.opacity <= 0.0f || !item.bounds.Intersects(box)) continue;
      context.SetOpacity(item.opacity);
      item.node->Draw(context);
    }
  }
  context.SetClip(nullptr);
  context.SetOpacity(1.0f);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

void FrameCanvas::Show() {
  if (!canvas_) return;  // drawn straight into the output
  // The target changes first, as a texture cannot be copied onto itself.
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
}

}  // namespace engine
