// Every background drawn through the software renderer: each one paints the
// whole canvas with a sky that changes from top to bottom and land below.
// With LETTERFALL_SHOTS=<folder> the frames are saved as PNGs to look at.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/DrawOrder.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SdlDrawContext.h"
#include "presentation/BackgroundControl.h"
#include "presentation/BackgroundScenery.h"

namespace letterfall {
namespace {

struct Pixel {
  int r, g, b;
};

// Draws node trees into a surface in memory and reads single pixels back, so no window is needed.
// If a step of the setup fails, the later ones are skipped and draw_ stays null, which is what
// Ready reports.
class SoftwareCanvas {
 public:
  SoftwareCanvas() {
    // The pixel format is fixed because At takes the channels apart by hand.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_) {
      fonts_ = std::make_unique<engine::FontLibrary>(resources_);
      draw_ = std::make_unique<engine::SdlDrawContext>(renderer_, resources_, *fonts_);
    }
  }
  ~SoftwareCanvas() {
    // Taken down in reverse order of creation: the draw context uses the fonts and the renderer,
    // and the renderer draws into the surface.
    draw_.reset();
    fonts_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  bool Ready() const { return draw_ != nullptr; }

  void Render(const engine::Node& root) {
    // Magenta marks whatever the tree leaves unpainted.
    SDL_SetRenderDrawColor(renderer_, 255, 0, 255, 255);
    SDL_RenderClear(renderer_);
    engine::DrawOrder::DrawTree(root, *draw_);
    // SDL may hold draw calls back in a batch, and At reads the surface's memory directly, so they
    // must be carried out first.
    SDL_RenderFlush(renderer_);
  }
  // Canvas coordinates, y up.
  Pixel At(int x, int y) const {
    // Rows are stored from the top, so y = 1919 is row 0 and y = 60 is row 1859. The pitch counts
    // bytes, hence the byte pointer until the row is found. Coordinates outside the canvas are not
    // caught.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + (1919 - y) * surface_->pitch;
    const uint32_t value = reinterpret_cast<const uint32_t*>(row)[x];
    return {static_cast<int>((value >> 16) & 0xff), static_cast<int>((value >> 8) & 0xff),
            static_cast<int>(value & 0xff)};
  }
  void Save(const std::filesystem::path& file) const {
    IMG_SavePNG(surface_, file.string().c_str());
  }

 private:
  engine::Resources resources_{std::filesystem::path(LETTERFALL_SOURCE_DIR) / "assets"};
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<engine::FontLibrary> fonts_;
  std::unique_ptr<engine::SdlDrawContext> draw_;
};

// Sum of the three channel differences, from 0 for equal colours to 765 for black against white.
int Distance(Pixel a, Pixel b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(ThemeRender, EveryBackgroundPaintsSkyAndLand) {
  SoftwareCanvas canvas;
  ASSERT_TRUE(canvas.Ready()) << SDL_GetError();
  const char* shots = std::getenv("LETTERFALL_SHOTS");
  const char* words[] = {"RISE", "PINE",  "ARCH",   "DUSK", "SHORE", "PEAK",  "FROST", "BLOOM",
                         "FOG",  "COVER", "PILLAR", "RED",  "CREST", "FIELD", "WHITE", "GREEN"};
  for (const char* word : words) {
    // A new world for each word, so that no earlier background lies under the one being checked.
    engine::World world;
    auto animated = BackgroundControl::MakeAnimatedBackground(word);
    ASSERT_NE(animated, nullptr) << word;
    world.Root().AddChild(std::move(animated));
    world.StepSeconds(8.0);  // clouds in, birds on their way
    canvas.Render(world.Root());
    const Pixel magenta{255, 0, 255};
    // The samples sit 2 units inside the edges and across the middle, so a background that stops
    // short of a side is noticed.
    for (int x : {2, 540, 1077})
      for (int y : {2, 400, 960, 1500, 1917})
        EXPECT_GT(Distance(canvas.At(x, y), magenta), 30) << word << " at " << x << "," << y;
    // One point near the top and one near the bottom of the same column.
    EXPECT_GT(Distance(canvas.At(20, 1900), canvas.At(20, 60)), 50) << word;
    if (shots) canvas.Save(std::filesystem::path(shots) / (std::string(word) + ".png"));
  }
  if (!shots) return;
  // All of them side by side, four by four.
  engine::World world;
  for (int i = 0; i < 16; ++i) {
    auto* tile = world.Root().CreateChild<BackgroundScenery>(words[i]);
    // With anchors and pivot at the bottom left, anchoredPosition is the tile's lower left corner.
    // Tile 5 is in column 1, row 1, at (272, 962). The top row ends at 1442 + 476 = 1918 and the
    // last column at 812 + 266 = 1078, so all sixteen fit the canvas.
    tile->SetAnchors({0, 0}, {0, 0});
    tile->pivot = {0, 0};
    tile->sizeDelta = {266, 476};
    tile->anchoredPosition = {2.0f + 270.0f * static_cast<float>(i % 4),
                              1442.0f - 480.0f * static_cast<float>(i / 4)};
  }
  canvas.Render(world.Root());
  canvas.Save(std::filesystem::path(shots) / "gallery.png");
}

}  // namespace
}  // namespace letterfall
