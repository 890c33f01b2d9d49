// The drawing side: draw order and opacity groups, rich text, canvas fitting,
// the tessellator's anti-aliased rims, the fonts' coverage of every shipped
// script, and the software renderer drawing a tree into pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "TempDataFolder.h"
#include "engine/Circle.h"
#include "engine/DrawOrder.h"
#include "engine/Label.h"
#include "engine/RichText.h"
#include "engine/RoundedRect.h"
#include "engine/World.h"
#include "engine/render/CanvasMapping.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SdlDrawContext.h"
#include "engine/render/Tessellator.h"

namespace engine {
namespace {

// Turns the collected items into plain names in the order they came, so a wrong draw order fails
// as a readable list instead of a list of pointers.
std::vector<std::string> Names(const std::vector<DrawItem>& items) {
  std::vector<std::string> names;
  for (const DrawItem& item : items) names.push_back(item.node->Name());
  return names;
}

// Three layers come out in ascending order: Below at -1, then the root's own layer, then Popup at
// 5. Nodes that don't set overrideSorting stay in the layer of the node above them.
TEST(RenderDrawOrder, LayersSortByOrderAndKeepTreeOrderInside) {
  World world;
  Node& root = world.Root();
  root.SetName("Root");
  Node* a = root.CreateChild<Node>("A");
  Node* popup = root.CreateChild<Node>("Popup");
  popup->overrideSorting = true;
  popup->sortingOrder = 5;
  // Sets no order of its own, yet is expected last, after Z: a child travels with its parent's
  // layer.
  popup->CreateChild<Node>("PopupChild");
  Node* below = root.CreateChild<Node>("Below");
  below->overrideSorting = true;
  below->sortingOrder = -1;
  // Created after Popup and Below but expected right after A, so the order inside a layer follows
  // the tree and not the time of creation.
  a->CreateChild<Node>("AChild");
  // A shadow child comes before the face it belongs to, with its subtree.
  Node* shadow = a->CreateChild<Node>("AShadow");
  shadow->drawBeneathParent = true;
  shadow->CreateChild<Node>("AShadowPart");
  // This node and the next are missing from the expected list: an invisible node and an inactive
  // one both yield no draw item.
  root.CreateChild<Node>("Hidden")->visible = false;
  root.CreateChild<Node>("Off")->SetActive(false);
  // Stands after the skipped nodes and the two that sort elsewhere, and so shows that the root's
  // layer carries on past them.
  root.CreateChild<Node>("Z");
  EXPECT_EQ(Names(DrawOrder::Collect(root)),
            (std::vector<std::string>{"Below", "Root", "AShadow", "AShadowPart", "A", "AChild", "Z",
                                      "Popup", "PopupChild"}));
}

TEST(RenderDrawOrder, OpacityMultipliesDownTheSubtree) {
  World world;
  Node* group = world.Root().CreateChild<Node>("Group");
  group->opacity = 0.5f;
  Node* child = group->CreateChild<Node>("Child");
  child->opacity = 0.5f;
  auto items = DrawOrder::Collect(world.Root());
  // The root is item 0, so the group is item 1 and the child item 2. The child's value is 0.5 *
  // 0.5 = 0.25, its own opacity times what it inherits.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_FLOAT_EQ(items[1].opacity, 0.5f);
  EXPECT_FLOAT_EQ(items[2].opacity, 0.25f);
}

// The size passed to Parse, 40, applies wherever no tag is open. Closing a nested tag returns to
// the enclosing size: in the second case "c" is 20 again, not 40. A closing tag with no opener, or
// a size that is not a number, is kept as literal text in a single span, and empty text gives no
// spans at all.
TEST(RenderRichText, SizeTagsMakeSpansAndStrayTagsStayText) {
  struct Case {
    const char* text;
    std::vector<std::pair<std::string, float>> spans;
  };
  const Case cases[] = {
      {"Level <size=80>12</size> of 40", {{"Level ", 40}, {"12", 80}, {" of 40", 40}}},
      {"<size=20>a<size=30>b</size>c</size>", {{"a", 20}, {"b", 30}, {"c", 20}}},
      {"x</size>y", {{"x</size>y", 40}}},
      {"<size=abc>z", {{"<size=abc>z", 40}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    auto spans = RichText::Parse(c.text, 40);
    // Must stop the test on a mismatch, because the loop below indexes both lists by the same i.
    ASSERT_EQ(spans.size(), c.spans.size()) << c.text;
    for (size_t i = 0; i < spans.size(); ++i) {
      EXPECT_EQ(spans[i].text, c.spans[i].first) << c.text;
      EXPECT_FLOAT_EQ(spans[i].fontSize, c.spans[i].second) << c.text;
    }
  }
  EXPECT_EQ(RichText::Strip("Level <size=80>12</size>"), "Level 12");
}

TEST(RenderCanvasMapping, FitsWidthOnTallScreensAndHeightOnWideOnes) {
  CanvasMapping phone = CanvasMapping::Fit(1080, 2340);
  // Fit takes the smaller of the two ratios to the 1080 x 1920 canvas. Here they are 1080 / 1080 =
  // 1 and 2340 / 1920 = 1.22, so the scale is 1 and the spare height shows up as more visible
  // canvas.
  EXPECT_FLOAT_EQ(phone.scale, 1.0f);
  EXPECT_NEAR(phone.VisibleSize().y, 2340, 0.01);
  CanvasMapping tablet = CanvasMapping::Fit(1536, 2048);
  // The ratios are 1536 / 1080 = 1.42 and 2048 / 1920 = 1.07, so this time height decides. The
  // visible width becomes 1536 / 1.0667 = 1440 canvas units, wider than the design's 1080.
  EXPECT_FLOAT_EQ(tablet.scale, 2048.0f / 1920.0f);
  EXPECT_NEAR(tablet.VisibleSize().x, 1536 / tablet.scale, 0.01);
  CanvasMapping window = CanvasMapping::Fit(540, 960);
  // Canvas y grows upwards and pixel y downwards, so the canvas's top-left corner, y = 1920, has
  // to land on pixel (0, 0).
  Vector2 topLeft = window.ToPixels({0, 1920});
  EXPECT_NEAR(topLeft.x, 0, 1e-3);
  EXPECT_NEAR(topLeft.y, 0, 1e-3);
  // ToCanvas must undo ToPixels. The tablet mapping is the harder one to invert, with a scale
  // other than 1 and a visible width beyond the design's.
  Vector2 back = tablet.ToCanvas(tablet.ToPixels({123, 456}));
  EXPECT_NEAR(back.x, 123, 1e-3);
  EXPECT_NEAR(back.y, 456, 1e-3);
}

TEST(RenderTessellator, ShapesGetAnOpaqueInsideAndATransparentRim) {
  // The function passed in takes shape points to pixels, here with y flipped as on a 1920-high
  // screen; the number after it is the opacity.
  Tessellator tess([](Vector2 p) { return Vector2{p.x, 1920 - p.y}; }, 1.0f);
  Rect rect{100, 100, 200, 120};
  std::vector<Vector2> outline = tess.RoundedRectOutline(rect, 30);
  for (bool convex : {true, false}) {  // slices, or bands around the centre
    Mesh mesh;
    tess.FillOutline(outline, rect, Paint::Solid(Color(1, 0, 0, 1)), 1.0f, mesh, convex);
    // Both checks guard the area loop below, which uses the indices to reach straight into the
    // vertices.
    ASSERT_FALSE(mesh.indices.empty());
    for (int index : mesh.indices) ASSERT_LT(index, static_cast<int>(mesh.vertices.size()));
    size_t transparent = 0;
    for (const MeshVertex& v : mesh.vertices) {
      // Exactly zero alpha marks the outer ring of the anti-aliased rim; the count is compared
      // with the outline's points below.
      if (v.color.a == 0) ++transparent;
      // Nothing spills more than a pixel outside the shape.
      EXPECT_GE(v.position.x, 99.0f);
      // The rectangle spans x from 100 to 300, so 99 and 301 allow the fading rim one pixel on
      // either side.
      EXPECT_LE(v.position.x, 301.0f);
    }
    // Every outline point has its transparent twin on the rim.
    EXPECT_EQ(transparent, outline.size());
    // The opaque triangles cover the rounded rectangle's area.
    double area = 0;
    // The indices form a plain triangle list, three per triangle. Those touching a transparent
    // vertex belong to the rim and are left out of the sum.
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const MeshVertex& a = mesh.vertices[mesh.indices[i]];
      const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
      const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
      if (a.color.a == 0 || b.color.a == 0 || c.color.a == 0) continue;
      // Half the cross product of two edges is the triangle's area. Taking the absolute value
      // makes winding irrelevant, and it also means overlapping triangles add up instead of
      // cancelling, so they push the sum above the expected area.
      area += std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                       (c.position.x - a.position.x) * (b.position.y - a.position.y)) /
              2;
    }
    // Each rounded corner loses a 30 x 30 square less a quarter circle, together (4 - pi) * 900 =
    // 773, which leaves about 23227 of 24000. The two percent leaves room for arcs made of
    // straight segments.
    double expected = 200.0 * 120.0 - (4 - M_PI) * 30 * 30;
    EXPECT_NEAR(area, expected, expected * 0.02) << (convex ? "slices" : "bands");
  }
}

// Points pass through unchanged here and the opacity is 0.5. Vertical runs from the first colour
// at y = 0 to the second at y = 100, so y = 75 gives 0.75. Radial runs from the centre to the
// edge, 50 away. The colour channels keep their full values and the opacity shows in alpha alone,
// so colours are not premultiplied.
TEST(RenderTessellator, GradientsFollowTheShapesRect) {
  Tessellator tess([](Vector2 p) { return p; }, 0.5f);
  Rect rect{0, 0, 100, 100};
  Paint vertical = Paint::Gradient(GradientKind::Vertical, Color(0, 0, 0, 1), Color(1, 1, 1, 1));
  EXPECT_FLOAT_EQ(tess.PaintAt(vertical, rect, {50, 0}).r, 0.0f);
  EXPECT_FLOAT_EQ(tess.PaintAt(vertical, rect, {50, 75}).r, 0.75f);
  Paint radial = Paint::Gradient(GradientKind::Radial, Color(1, 0, 0, 1), Color(0, 0, 1, 1));
  EXPECT_FLOAT_EQ(tess.PaintAt(radial, rect, {50, 50}).r, 1.0f);
  EXPECT_FLOAT_EQ(tess.PaintAt(radial, rect, {100, 50}).b, 1.0f);
  EXPECT_FLOAT_EQ(tess.PaintAt(radial, rect, {100, 50}).a, 0.5f);  // the opacity applies
}

class RenderWithFonts : public ::testing::Test {
 protected:
  // The real asset folder, found through a path defined by the build. Each test makes its own
  // FontLibrary from it, because one of them also needs a system font folder.
  Resources resources{std::string(LETTERFALL_SOURCE_DIR) + "/assets"};
};

TEST_F(RenderWithFonts, EveryShippedScriptHasItsGlyphsInEveryFace) {
  FontLibrary fonts(resources);
  ASSERT_TRUE(fonts.Loaded());
  // Letters of all sixteen languages, Cyrillic, kana and common kanji, icons.
  const std::u32string samples[] = {
      U"ÄÖÜäöüßÉÈÊËÀÂÎÏÔÛÙÇŒœéèêëàâîïôûùçÑñÁÍÓÚáíóúÅÆØåæøĄĆĘŁŃŚŹŻąćęłńśźżČĎĚŇŘŠŤŮŽčďěňřšťůžŐŰőű",
      U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя",
      U"あいうえおかきくけこがぎぐげごさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらり"
      U"るれろわをんアイウエオカキクケコンー",
      U"単語言葉設定音楽効果通知購入続行次開始完了日本語辞書遊",
  };
  // The same samples are asked of each text face, Japanese included. A face may draw on several
  // font files, so this tests the face as a whole. A failed expectation does not end the loop, so
  // one run reports all the missing characters.
  for (FontFace face : {FontFace::Regular, FontFace::Bold, FontFace::Display}) {
    for (const std::u32string& sample : samples) {
      for (char32_t c : sample)
        EXPECT_TRUE(fonts.Covers(face, c))
            << "face " << int(face) << " lacks U+" << std::hex << int(c);
    }
  }
  // These code points lie in Unicode's private use area, where ordinary text fonts have no agreed
  // glyphs, so they are asked of the icon face alone.
  for (char32_t icon : {0xf005, 0xf0eb, 0xf074, 0xf013, 0xf015, 0xf02d, 0xf00d})
    EXPECT_TRUE(fonts.Covers(FontFace::Icons, icon));
}

// The Debian package ships no copy of the faces Debian's font packages have:
// those are read from the system font folder, the rest (and any face the
// folder lacks or holds empty) from the resources.
TEST_F(RenderWithFonts, SystemFontsComeFirstAndResourcesFillTheGaps) {
  // Plays the system font folder, so the result does not depend on the fonts installed on the
  // machine running the test.
  engine::testing::TempDataFolder system;
  namespace fs = std::filesystem;
  fs::create_directories(system.Path() / "truetype/comfortaa");
  fs::copy_file(resources.Root() / "fonts/Comfortaa-Bold.ttf",
                system.Path() / "truetype/comfortaa/Comfortaa-Bold.ttf");
  fs::create_directories(system.Path() / "truetype/noto");
  // The temporary stream creates the file and closes it at the end of the statement, leaving zero
  // bytes. Its mere existence must not win over the copy in the resources.
  std::ofstream(system.Path() / "truetype/noto/NotoSans-Regular.ttf");  // empty: unusable
  FontLibrary fonts(resources, system.Path());
  ASSERT_TRUE(fonts.Loaded());
  // Listed by file index, as Origin counts them. A file from the resources reports its relative
  // path and one from the system folder its full path, which tells the two sources apart. Just the
  // Comfortaa file was given there in usable form.
  const std::string origins[] = {"fonts/NotoSans-Regular.ttf",
                                 "fonts/NotoSans-Bold.ttf",
                                 "fonts/NotoSansJP-Regular.otf",
                                 "fonts/NotoSansJP-Bold.otf",
                                 (system.Path() / "truetype/comfortaa/Comfortaa-Bold.ttf").string(),
                                 "fonts/FontAwesome.ttf"};
  for (int file = 0; file < 6; ++file) EXPECT_EQ(fonts.Origin(file), origins[file]) << file;
  EXPECT_TRUE(fonts.Covers(FontFace::Display, U'Ж'));

  // Neither place has it: the face is missing, text is skipped, nothing fails.
  Resources none(system.Path() / "no-assets");
  FontLibrary empty(none, system.Path() / "no-fonts");
  EXPECT_FALSE(empty.Loaded());
  EXPECT_EQ(empty.Origin(0), "");
}

TEST_F(RenderWithFonts, LayoutWrapsAlignsAndShrinksToFit) {
  FontLibrary fonts(resources);
  TextStyle style;
  style.fontSize = 40;
  style.align = TextAlign::MiddleCenter;
  TextLayout one = fonts.Layout(style, "WORD", 1.0f, 400, 100);
  ASSERT_EQ(one.runs.size(), 1u);
  // Run positions count from the left of the 400-wide box, so the middle of the centred word
  // should be near 200.
  EXPECT_NEAR(one.runs[0].x + one.runs[0].width / 2, 200, 1.0);  // centred
  style.wrap = true;
  TextLayout wrapped = fonts.Layout(style, "one two three four five six seven", 1.0f, 300, 400);
  EXPECT_GE(wrapped.lineWidths.size(), 2u);
  for (float w : wrapped.lineWidths) EXPECT_LE(w, 300.5f);
  // The same style object is changed step by step, so font size 40 and the centring still apply.
  // With wrapping off, the long title can meet the 200 limit only by shrinking.
  style.wrap = false;
  style.bestFit = true;
  style.minFontSize = 10;
  TextLayout fitted = fonts.Layout(style, "a rather long title that is too wide", 1.0f, 200, 60);
  EXPECT_LT(fitted.shrink, 1.0f);
  EXPECT_LE(fitted.width, 200.5f);
  // Mixed scripts: Latin, kana and an icon become runs of different files.
  TextLayout mixed = fonts.Layout(TextStyle{}, "Go ことば \uf005", 1.0f, 1000, 100);
  // A lower bound, since the test depends on the scripts being split and not on how the spaces
  // between them are assigned.
  EXPECT_GE(mixed.runs.size(), 3u);
}

// Pixel colour of the software renderer's surface at a canvas point.
SDL_Color PixelAt(SDL_Surface* surface, const CanvasMapping& mapping, Vector2 canvas) {
  // Canvas points have y upwards, so they go through the mapping first. The point must fall inside
  // the surface; truncation then picks the pixel that contains it.
  Vector2 p = mapping.ToPixels(canvas);
  // Stepping by the surface's width in Uint32 units relies on 32-bit pixels and rows without
  // padding, as in the 1080-wide ARGB8888 surfaces used below.
  Uint32 pixel = static_cast<Uint32*>(
      surface->pixels)[static_cast<int>(p.y) * surface->w + static_cast<int>(p.x)];
  SDL_Color c;
  SDL_GetRGBA(pixel, surface->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

TEST_F(RenderWithFonts, SoftwareRendererDrawsShapesGroupsAndHiddenNodes) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  {
    // The inner block ends the life of the draw context and fonts before the renderer is
    // destroyed, because SDL textures must not outlive the renderer they belong to.
    FontLibrary fonts(resources);
    SdlDrawContext context(renderer, resources, fonts);
    CanvasMapping mapping = CanvasMapping::Fit(1080, 1920);
    context.SetMapping(mapping);
    World world;
    // Takes a node's centre in canvas coordinates from the bottom left and turns it into an offset
    // from the canvas centre at (540, 960). For example (200, 200) becomes (-340, -760), and a 200
    // x 200 shape there covers 100 to 300 on both axes.
    auto place = [](Node* n, float x, float y, float w, float h) {
      n->anchoredPosition = {x - 540, y - 960};
      n->sizeDelta = {w, h};
    };
    place(world.Root().CreateChild<RoundedRect>("Red", Paint::Solid(Color(1, 0, 0, 1)), 20), 200,
          200, 200, 200);
    auto* ball = world.Root().CreateChild<Circle>("Ball", Paint::Solid(Color(0, 0, 1, 1)));
    // Its box runs from (500, 100) to (700, 300) with radius 100. The point (505, 105) probed
    // below is inside the box but 134 from the centre, so outside the circle.
    place(ball, 600, 200, 200, 200);
    auto* group = world.Root().CreateChild<Node>("Group");
    // Set on the parent, not on the shape: white at half opacity over the black background gives
    // 127.5, hence the 128 give or take 2 below.
    group->opacity = 0.5f;
    place(group->CreateChild<RoundedRect>("Half", Paint::Solid(Color(1, 1, 1, 1))), 200, 600, 100,
          100);
    auto* hidden = world.Root().CreateChild<RoundedRect>("Hidden", Paint::Solid(Color(0, 1, 0, 1)));
    place(hidden, 600, 600, 100, 100);
    hidden->visible = false;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    DrawOrder::DrawTree(world.Root(), context);
    // SDL may queue draw commands, so they must be flushed before the surface's pixels are read
    // directly.
    SDL_RenderFlush(renderer);

    SDL_Color red = PixelAt(surface, mapping, {200, 200});
    EXPECT_EQ(red.r, 255);
    EXPECT_EQ(red.g, 0);
    // The circle's corner stays empty; its middle is blue.
    EXPECT_EQ(PixelAt(surface, mapping, {505, 105}).b, 0);
    EXPECT_EQ(PixelAt(surface, mapping, {600, 200}).b, 255);
    SDL_Color half = PixelAt(surface, mapping, {200, 600});
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_EQ(PixelAt(surface, mapping, {600, 600}).g, 0);
    // The rim is anti-aliased: a pixel on the circle's edge is partly covered.
    SDL_Color edge = PixelAt(surface, mapping, {600 + 100 * 0.7071f, 200 + 100 * 0.7071f});
    // The probe lies on the circle at 45 degrees. The wide range from 10 to 245 asks just for a
    // blend of blue and black, since the exact coverage depends on where the edge crosses that
    // pixel.
    EXPECT_GT(edge.b, 10);
    EXPECT_LT(edge.b, 245);
  }
  // The renderer goes first because it draws into the surface.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

TEST_F(RenderWithFonts, CachedLayersDrawOnceUntilTheirVersionChanges) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  {
    FontLibrary fonts(resources);
    SdlDrawContext context(renderer, resources, fonts);
    CanvasMapping mapping = CanvasMapping::Fit(1080, 1920);
    context.SetMapping(mapping);
    // Counts the runs of the drawing callback, and its address also serves as the cache key, which
    // stays the same from frame to frame.
    int draws = 0;
    Color color(1, 0, 0, 1);
    Affine2 identity;
    auto frame = [&](uint64_t version) {
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      // The rectangle passed here bounds the layer, while the callback still draws in canvas
      // coordinates: its square covers 300 to 400 by 200 to 300. The colour is captured by
      // reference, so a later change reaches the next real redraw.
      context.DrawCached(&draws, version, identity, Rect{100, 100, 400, 300}, [&](DrawContext& c) {
        ++draws;
        c.FillRoundedRect(identity, Rect{300, 200, 100, 100}, 10, Paint::Solid(color));
      });
      SDL_RenderFlush(renderer);
      context.EndFrame();
    };
    frame(1);
    frame(1);
    // The second frame cleared the screen to black without running the callback, so the red found
    // next can only come from the stored layer. The point (250, 250) lies within the layer but
    // outside the square and must stay black.
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(PixelAt(surface, mapping, {350, 250}).r, 255);  // where it belongs on the canvas
    EXPECT_EQ(PixelAt(surface, mapping, {250, 250}).r, 0);
    color = Color(0, 1, 0, 1);
    // A new colour alone is invisible to the cache; raising the version is what makes the callback
    // run again and replace the red.
    frame(2);
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(PixelAt(surface, mapping, {350, 250}).g, 255);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace engine
