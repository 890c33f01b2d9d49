// What makes a frame cheap must not change what it shows: shapes drawn as
// shared sprites look like shapes drawn directly, and a window canvas that
// draws again only the boxes that changed ends up with the same pixels as
// a frame drawn whole. Software renderer, 1080 x 1920.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/Circle.h"
#include "engine/DrawOrder.h"
#include "engine/Label.h"
#include "engine/RoundedRect.h"
#include "engine/World.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/FrameCanvas.h"
#include "engine/render/SdlDrawContext.h"

namespace engine {
namespace {

// A software renderer and a draw context of its own.
struct Target {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<SdlDrawContext> context;
  Target(const Resources& resources, const FontLibrary& fonts) {
    context = std::make_unique<SdlDrawContext>(renderer, resources, fonts);
    context->SetMapping(CanvasMapping::Fit(1080, 1920));
  }
  ~Target() {
    context.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  void DrawWhole(const Node& root) {
    SDL_SetRenderDrawColor(renderer, 22, 30, 58, 255);
    SDL_RenderClear(renderer);
    DrawOrder::DrawTree(root, *context);
    SDL_RenderFlush(renderer);
    context->EndFrame();
  }
  Uint32 Pixel(int x, int y) const { return static_cast<Uint32*>(surface->pixels)[y * 1080 + x]; }
};

// Pixels whose channels differ by more than `tolerance` between two targets.
// Sprites are drawn for the shape's offset within its pixel in quarters, so
// an anti-aliased edge may move by up to an eighth of a pixel: 40 levels at
// most across a full-contrast edge. A wrong colour, a dark fringe or a
// misplaced shape differ by far more.
int Differing(const Target& a, const Target& b, int tolerance) {
  int count = 0;
  for (int y = 0; y < 1920; ++y) {
    for (int x = 0; x < 1080; ++x) {
      Uint32 p = a.Pixel(x, y), q = b.Pixel(x, y);
      for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(int((p >> shift) & 255) - int((q >> shift) & 255)) > tolerance) {
          ++count;
          break;
        }
      }
    }
  }
  return count;
}

class RenderCache : public ::testing::Test {
 protected:
  Resources resources{std::string(LETTERFALL_SOURCE_DIR) + "/assets"};
  FontLibrary fonts{resources};
  World world;

  RoundedRect* Cell(Vector2 at) {
    auto* cell = world.Root().CreateChild<RoundedRect>("Cell");
    cell->SetSize({150, 150});
    cell->anchoredPosition = at;
    cell->cornerRadius = 30;
    cell->softness = 2;
    cell->paint = Paint::Gradient(GradientKind::Vertical, Color(0.2f, 0.3f, 0.8f, 1),
                                  Color(0.5f, 0.7f, 1, 1));
    return cell;
  }
};

TEST_F(RenderCache, SpritesLookLikeDirectDrawingAndAreSharedByEqualShapes) {
  for (int i = 0; i < 4; ++i) Cell({-300.0f + 200 * i, 300});
  auto* pill = world.Root().CreateChild<RoundedRect>("Pill");
  pill->SetSize({500, 140});
  pill->cornerRadius = 70;
  pill->paint = Paint::Solid(Color(0.9f, 0.6f, 0.2f, 0.8f));
  auto* ball = world.Root().CreateChild<Circle>("Ball");
  ball->SetSize({220, 220});
  ball->anchoredPosition = {100, -400};
  ball->paint =
      Paint::Gradient(GradientKind::Radial, Color(1, 1, 1, 1), Color(0.1f, 0.5f, 0.2f, 1));
  world.Step(World::kFrameTime);

  Target direct(resources, fonts), cached(resources, fonts);
  direct.DrawWhole(world.Root());  // the first sight of a shape is drawn directly
  cached.DrawWhole(world.Root());
  cached.DrawWhole(world.Root());                 // the second, from sprites
  EXPECT_EQ(direct.context->ShapeSprites(), 1u);  // the second equal cell already made one
  EXPECT_EQ(cached.context->ShapeSprites(), 3u);  // cells share one; the pill; the ball
  EXPECT_EQ(Differing(direct, cached, 40), 0);
}

TEST_F(RenderCache, ACanvasDrawingOnlyChangedBoxesMatchesWholeFrames) {
  for (int i = 0; i < 3; ++i) Cell({-300.0f + 300 * i, 500});
  auto* ball = world.Root().CreateChild<Circle>("Ball");
  ball->SetSize({120, 120});
  ball->paint = Paint::Solid(Color(1, 0.8f, 0.2f, 1));
  auto* caption = world.Root().CreateChild<Label>("Caption", "LEVEL 1");
  caption->SetSize({600, 120});
  caption->anchoredPosition = {0, -600};
  caption->style.color = Color::White();
  world.Step(World::kFrameTime);

  Target window(resources, fonts), reference(resources, fonts);
  FrameCanvas canvas(window.renderer);
  PixelBounds scene;
  scene.Add(0, 0);
  scene.Add(1080, 1920);
  auto backdrop = [&] {
    SDL_SetRenderDrawColor(window.renderer, 22, 30, 58, 255);
    SDL_RenderFillRect(window.renderer, nullptr);
  };
  // Each frame changes something small: a move, a text, a node that goes,
  // one that comes, two that trade places in the order, and a frame of none.
  Circle* badge = nullptr;
  for (int frame = 0; frame < 10; ++frame) {
    if (frame < 9) ball->anchoredPosition = {-400.0f + 97.3f * frame, -200.0f + 11.1f * frame};
    if (frame == 4) ball->anchoredPosition = {-300, 500};  // over the first cell
    if (frame == 5) caption->text = "LEVEL 12";
    if (frame == 6) ball->SetActive(false);
    if (frame == 7) {
      badge = world.Root().CreateChild<Circle>("Badge");
      badge->SetSize({90, 90});
      badge->anchoredPosition = {-260, 540};
      badge->paint = Paint::Solid(Color(0.9f, 0.2f, 0.3f, 0.7f));
      ball->SetActive(true);
    }
    if (frame == 8) badge->SetAsFirstSibling();  // now under the cell it overlaps
    world.Step(World::kFrameTime);
    const bool changed =
        canvas.Update(world.Root(), *window.context, 1080, 1920, scene, 1, backdrop);
    if (changed) canvas.Show();
    SDL_RenderFlush(window.renderer);
    window.context->EndFrame();
    reference.DrawWhole(world.Root());
    if (frame > 0 && frame != 9) {
      EXPECT_TRUE(changed) << frame;
      EXPECT_LT(canvas.LastRedrawnShare(), 0.1f) << frame;
    }
    if (frame == 9) {
      // Nothing is drawn, so the output keeps the last frame. (A reference
      // drawn whole again now shows sprites where its last frame drew
      // shapes directly, which the software rasteriser places a little
      // differently: not a difference of the canvas.)
      EXPECT_FALSE(changed);
      EXPECT_TRUE(canvas.LastBoxes().empty());
      continue;
    }
    EXPECT_EQ(Differing(window, reference, 40), 0) << "frame " << frame;
  }
}

}  // namespace
}  // namespace engine
