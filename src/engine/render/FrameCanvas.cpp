#include "engine/render/FrameCanvas.h"

#include <SDL.h>

#include "engine/DrawOrder.h"
#include "engine/FrameSignature.h"
#include "engine/render/SdlDrawContext.h"

namespace engine {

namespace {

// Past this share of the screen a whole frame is cheaper than clipped passes.
constexpr float kWholeFrameShare = 0.6f;

// Boxes drawn as separate clipped passes: overlapping ones become one, and
// past a handful the two whose union grows least are joined.
constexpr size_t kMostBoxes = 6;

PixelBounds Union(const PixelBounds& a, const PixelBounds& b) {
  PixelBounds u = a;
  u.Add(b);
  return u;
}

void MergeBoxes(std::vector<PixelBounds>& boxes) {
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < boxes.size() && !merged; ++i) {
      for (size_t j = i + 1; j < boxes.size() && !merged; ++j) {
        if (!boxes[i].Intersects(boxes[j])) continue;
        boxes[i] = Union(boxes[i], boxes[j]);
        boxes.erase(boxes.begin() + static_cast<long>(j));
        merged = true;
      }
    }
  }
  while (boxes.size() > kMostBoxes) {
    size_t bestI = 0, bestJ = 1;
    float bestGrowth = -1;
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        float growth = Union(boxes[i], boxes[j]).Area() - boxes[i].Area() - boxes[j].Area();
        if (bestGrowth < 0 || growth < bestGrowth) bestGrowth = growth, bestI = i, bestJ = j;
      }
    }
    boxes[bestI] = Union(boxes[bestI], boxes[bestJ]);
    boxes.erase(boxes.begin() + static_cast<long>(bestJ));
    MergeBoxes(boxes);  // the grown box may now overlap others
  }
}

PixelBounds Intersection(const PixelBounds& a, const PixelBounds& b) {
  PixelBounds box;
  if (!a.Intersects(b)) return box;
  box.Add(std::max(a.left, b.left), std::max(a.top, b.top));
  box.Add(std::min(a.right, b.right), std::min(a.bottom, b.bottom));
  return box;
}

}  // namespace

FrameCanvas::~FrameCanvas() {
  if (canvas_) SDL_DestroyTexture(canvas_);
}

void FrameCanvas::Draw(const Node& root, SdlDrawContext& context, int width, int height,
                       const PixelBounds& scene, uint64_t backgroundVersion,
                       const std::function<void()>& background) {
  if (backgroundVersion != backgroundVersion_) whole_ = true;
  backgroundVersion_ = backgroundVersion;
  if (!canvas_ || width != width_ || height != height_) {
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                width, height);
    if (canvas_) SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeNearest);
    width_ = width;
    height_ = height;
    whole_ = true;
  }
  std::vector<DrawItem> order = DrawOrder::Collect(root);
  std::vector<Item> next(order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    FrameSignature signature;
    signature.SetOpacity(order[i].opacity);
    if (order[i].opacity > 0.0f) order[i].node->Draw(signature);
    next[i] = {order[i].node, signature.Value(), order[i].opacity, {}};
  }

  bool whole = whole_ || !canvas_ || next.size() != items_.size();
  for (size_t i = 0; !whole && i < next.size(); ++i) whole = next[i].node != items_[i].node;
  std::vector<PixelBounds> dirty;
  if (!whole) {
    // Where each changed node was, and where it is now.
    context.SetMeasuring(true);
    for (size_t i = 0; i < next.size(); ++i) {
      if (next[i].signature == items_[i].signature) {
        next[i].bounds = items_[i].bounds;
        continue;
      }
      context.ResetBounds();
      context.SetOpacity(next[i].opacity);
      if (next[i].opacity > 0.0f) next[i].node->Draw(context);
      next[i].bounds = context.Bounds();
      PixelBounds box = items_[i].bounds;
      box.Add(next[i].bounds);
      box.Snap();
      box.left = std::max(box.left, 0.0f);
      box.top = std::max(box.top, 0.0f);
      box.right = std::min(box.right, static_cast<float>(width));
      box.bottom = std::min(box.bottom, static_cast<float>(height));
      if (!box.empty && box.right > box.left && box.bottom > box.top) dirty.push_back(box);
    }
    context.SetMeasuring(false);
    context.SetOpacity(1.0f);
    MergeBoxes(dirty);
    float area = 0;
    for (const PixelBounds& box : dirty) area += box.Area();
    whole = area > kWholeFrameShare * static_cast<float>(width) * static_cast<float>(height);
  }

  SDL_Renderer* r = renderer_;
  if (canvas_) SDL_SetRenderTarget(r, canvas_);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  if (whole) {
    SDL_RenderClear(r);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    background();
    context.SetClip(&scene);
    for (size_t i = 0; i < next.size(); ++i) {
      context.ResetBounds();
      context.SetOpacity(next[i].opacity);
      if (next[i].opacity > 0.0f) next[i].node->Draw(context);
      next[i].bounds = context.Bounds();
    }
    context.SetClip(nullptr);
    lastShare_ = 1;
  } else {
    float area = 0;
    for (const PixelBounds& box : dirty) {
      area += box.Area();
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
      for (const Item& item : next) {
        if (item.opacity <= 0.0f || !item.bounds.Intersects(box)) continue;
        context.SetOpacity(item.opacity);
        item.node->Draw(context);
      }
    }
    context.SetClip(nullptr);
    lastShare_ = area / (static_cast<float>(width) * static_cast<float>(height));
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  context.SetOpacity(1.0f);
  items_ = std::move(next);
  whole_ = false;
  if (!canvas_) {
    whole_ = true;  // no texture to keep: every frame is drawn whole, straight to the output
    return;
  }
  SDL_SetRenderTarget(r, nullptr);
  SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(r, canvas_, nullptr, nullptr);
}

}  // namespace engine
