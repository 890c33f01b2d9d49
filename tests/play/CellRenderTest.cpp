// A board drawn through the software renderer: empty, filled and star cells
// over a drawn background. Checks the colours where the cells stand; with
// LETTERFALL_SHOTS=<folder> the frame is saved as board.png to look at.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "BoardFixture.h"
#include "engine/DrawOrder.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SdlDrawContext.h"
#include "play/PlayLook.h"
#include "presentation/BackgroundScenery.h"

namespace letterfall::testing {
namespace {

// Colour channels as plain ints from 0 to 255, so the loose bounds in the test compare without
// unsigned conversions.
struct Rgb {
  int r, g, b;
};

// Canvas y grows upwards while surface rows run downwards, so y 0 reads row 1919 and y 1919 reads
// row 0. The point must lie inside the 1080 by 1920 frame, and fractions are cut off. The pitch
// counts bytes, which is why the row is found on a byte pointer before the cast to 32-bit pixels.
// The shifts fit ARGB8888, the format the test's surface is created with.
Rgb PixelAt(SDL_Surface* surface, engine::Vector2 canvasPoint) {
  const int x = static_cast<int>(canvasPoint.x);
  const int y = 1919 - static_cast<int>(canvasPoint.y);
  const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
  const uint32_t value = reinterpret_cast<const uint32_t*>(row)[x];
  return {static_cast<int>((value >> 16) & 0xff), static_cast<int>((value >> 8) & 0xff),
          static_cast<int>(value & 0xff)};
}

TEST(CellRender, FilledCellsTakeTheSeriesColourAndStarsShowGold) {
  PlayLook look;
  look.seriesColor = engine::Color::FromBytes(0xf2, 0x4a, 0x82);
  // The lambda keeps its own copy of the look. The provider is static and thus shared beyond this
  // test, so the last line replaces it with an empty one.
  PlayLook::SetProvider([look] { return look; });
  BoardFixture f;
  f.Open(MakeBoard(1, 5, 6, {{"CATS", 0, 0}, {"DOG", 0, 3}, {"GO", 2, 3, true}}));
  auto* scenery = f.play.world.Root().CreateChild<BackgroundScenery>("SHORE");
  // As the first sibling the scenery is drawn before the board and ends up beneath the cells.
  scenery->SetSiblingIndex(0);
  f.board->StretchToParent();
  f.play.playScreen->StretchToParent();
  f.board->sizeDelta = {-80, -1000};
  f.board->anchoredPosition = {0, 380};
  f.play.world.StepFrames(1);
  f.board->Measure();
  f.Layout();
  f.board->ShowLetterGridWithAnimation();
  f.play.world.StepSeconds(0.6);
  // DOG is swiped and CATS is not, so one frame shows both a filled cell at (0, 3) and a star cell
  // still hidden at (1, 0), the A of CATS.
  f.play.Swipe("DOG");
  f.play.world.StepSeconds(0.4);

  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  {
    // The inner scope destroys the draw context and the fonts while the renderer they draw with
    // still exists.
    engine::Resources resources(std::filesystem::path(LETTERFALL_SOURCE_DIR) / "assets");
    engine::FontLibrary fonts(resources);
    engine::SdlDrawContext draw(renderer, resources, fonts);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    engine::DrawOrder::DrawTree(f.play.world.Root(), draw);
    // SDL may hold draw commands back in a batch; the flush makes sure they have reached the
    // surface before its pixels are read directly.
    SDL_RenderFlush(renderer);
  }
  // A filled cell, off its letter: the series pink.
  GameLetterGridCell* filled = f.Cell(0, 3);
  engine::Vector2 corners[4];
  filled->GridImage->GetWorldCorners(corners);
  // Corners 0 and 1 are the two ends of the left edge, so this point lies 14 units in from that
  // edge at half height.
  const Rgb fill = PixelAt(surface, {corners[0].x + 14, (corners[0].y + corners[1].y) * 0.5f});
  // The series colour is 242, 74, 130, so these bounds leave room for shading while still telling
  // it from a pale or a dark cell.
  EXPECT_GT(fill.r, 180);
  EXPECT_LT(fill.g, 110);
  // The star marker of a hidden star cell: gold.
  GameLetterGridCell* star = f.Cell(1, 0);
  ASSERT_TRUE(star->StarBonusImage->visible);
  const Rgb gold = PixelAt(surface, star->StarBonusImage->WorldPosition());
  EXPECT_GT(gold.r, 200);
  EXPECT_GT(gold.g, 150);
  EXPECT_LT(gold.b, 140);
  if (const char* shots = std::getenv("LETTERFALL_SHOTS"))
    IMG_SavePNG(surface, (std::filesystem::path(shots) / "board.png").string().c_str());
  // The software renderer draws into the surface, so it goes first and the surface after it.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  PlayLook::SetProvider({});
}

}  // namespace
}  // namespace letterfall::testing
