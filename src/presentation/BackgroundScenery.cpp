/*
 * Builds a landscape once, in the constructor, as a flat list of shapes, and replays that list in
 * Draw. Build looks up the word's group, blends its two palettes by the word's place in the group,
 * then adds sky, land from far to near, and props. List order is paint order, so later shapes
 * cover earlier ones. Positions and sizes take their variation from Next, whose state starts from
 * the word and moves on with each call; adding or removing a call therefore shifts whatever is
 * drawn from it afterwards.
 */
#include "presentation/BackgroundScenery.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/DrawContext.h"
#include "engine/Palette.h"
#include "engine/compat/BitCast.h"

namespace letterfall {
namespace {

using engine::Color;
using engine::GradientKind;
using engine::Paint;
using engine::Vector2;
using Landscape = BackgroundScenery::Landscape;

constexpr float kWidth = 1080.0f;
constexpr float kHeight = 1920.0f;
// Rectangles reaching an edge of the picture run this far past it: their
// soft rim then lies outside the picture instead of showing as a light line
// along the screen's edge.
constexpr float kBleed = 8.0f;

// The position in words matters: it sets how far the palette has moved from day to evening. Unused
// places are nullptr and stand at the end, so that an index stays below the GroupSize count.
struct Group {
  Landscape landscape;
  std::array<const char*, 7> words;
  // Day and evening palettes: sky top, sky bottom, sun, far, mid, near, accent.
  std::array<uint32_t, 7> day;
  std::array<uint32_t, 7> evening;
};

// The first entry doubles as the fallback for unknown words, so reordering the groups changes what
// those show.
const std::array<Group, 8> kGroups = {{
    {Landscape::Meadow,
     {"RISE", "GROW", "SHINE", "DEW", "FLOW", "FOG", nullptr},
     {0x5fb8f0, 0xfde7b0, 0xfff4c2, 0x9ccf8c, 0x6fbf5a, 0x3f9a3c, 0xfff6e0},
     {0x6a5acd, 0xffb37a, 0xffd27a, 0x8a9d7a, 0x5e8f4a, 0x35683a, 0xffe0b0}},
    {Landscape::Forest,
     {"PINE", "LIFE", "BARK", "THICK", "WILD", "COVER", nullptr},
     {0x3d8fc4, 0xc8e6d0, 0xfff1c0, 0x5f9a86, 0x2f6f55, 0x1d4a36, 0x12382a},
     {0x2c3e73, 0xf0a56b, 0xffc27a, 0x4e5e6e, 0x2c4a44, 0x17302a, 0x0e241d}},
    {Landscape::Canyon,
     {"ARCH", "CLIFF", "WIND", "RAVINE", "PASS", "PILLAR", nullptr},
     {0x4aa3df, 0xffd9a0, 0xfff0c0, 0xe3a56b, 0xc4703f, 0x8f4a2b, 0xa85a32},
     {0x5b3f8c, 0xff9a5c, 0xffc070, 0xb86b58, 0x8e4a3c, 0x5a2e26, 0x7a3a2c}},
    {Landscape::Sky,
     {"CLOUD", "RAYS", "DUSK", "SUN", "VIVID", "RED", nullptr},
     {0x2f7fe0, 0xa8dcff, 0xfff6d0, 0xe6f3ff, 0xb8d8f2, 0x7fb0de, 0xffffff},
     {0x3a1f5d, 0xff6b5b, 0xffd080, 0xf0a0a8, 0xc0607a, 0x6a3060, 0xffe0d0}},
    {Landscape::Coast,
     {"SHORE", "FROND", "PALM", "BEACH", "COAST", "CREST", nullptr},
     {0x2fa6e8, 0xbfefff, 0xfff8d0, 0x78c7a9, 0x1c9fc2, 0xf2d8a0, 0x2f8a4a},
     {0x3b3a7a, 0xffb07a, 0xffd890, 0x6b7f8f, 0x2f6f9f, 0xd8b080, 0x24603a}},
    {Landscape::Mountains,
     {"FJORD", "CLIMB", "SCALE", "PEAK", "FALL", "FIELD", nullptr},
     {0x4f8fd6, 0xdceeff, 0xfffbe0, 0xa9bdd6, 0x6d8aa8, 0x3f6b4f, 0xffffff},
     {0x2a3566, 0xf5a38a, 0xffd0a0, 0x8a8aa6, 0x5a5f80, 0x2f4a3a, 0xfff0f0}},
    {Landscape::Winter,
     {"FROST", "CHILL", "BITE", "FLAKE", "WHITE", nullptr, nullptr},
     {0x8cc8f2, 0xf2fbff, 0xffffff, 0xd8e8f5, 0xb8d4ea, 0xf4f8ff, 0x5b7f9f},
     {0x4b5a9a, 0xe6c8e6, 0xfff0f8, 0xb0b4d8, 0x9098c8, 0xe8ecf8, 0x4a5a80}},
    {Landscape::Garden,
     {"BLOOM", "PETAL", "LILY", "SEED", "VINE", "LUSH", "GREEN"},
     {0x6cc7f0, 0xfff0c8, 0xfff6d8, 0xa8d88a, 0x78c060, 0x4aa048, 0xff7eb6},
     {0x8a5ac8, 0xffc0a0, 0xffe0b0, 0x9ab07a, 0x6a9a50, 0x3f7a3a, 0xffd060}},
}};

// Backgrounds whose cells are drawn light: a deeper palette keeps them legible.
constexpr std::array<const char*, 20> kDeeper = {
    "PINE",  "LIFE", "ARCH",  "CLIFF", "WIND",  "RAYS", "DUSK", "SUN", "FJORD", "CLIMB",
    "SCALE", "PEAK", "FROST", "BLOOM", "FIELD", "FALL", "BARK", "RED", "THICK", "WILD"};

// Splits 0xRRGGBB into bytes: 0x5fb8f0 gives 95, 184, 240.
Color Hex(uint32_t rgb) {
  return Color::FromBytes((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
}

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// Scales the colour channels only; alpha stays, so translucent colours keep their opacity.
Color Darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Matches the exact, case-sensitive word. The index is written only on a match, so callers set it
// to 0 first.
const Group* FindGroup(std::string_view word, int* index) {
  for (const auto& group : kGroups) {
    for (int i = 0; i < static_cast<int>(group.words.size()); ++i) {
      if (group.words[i] && word == group.words[i]) {
        *index = i;
        return &group;
      }
    }
  }
  return nullptr;
}

// Counts the words without the nullptr padding: 5 for Winter, 7 for Garden.
int GroupSize(const Group& group) {
  int n = 0;
  for (const char* w : group.words) n += w ? 1 : 0;
  return n;
}

}  // namespace

BackgroundScenery::BackgroundScenery(std::string word)
    : Node("BackgroundScenery"), word_(std::move(word)) {
  StretchToParent();
  // From the initial seed 1, "DEW" gives 99, then 3138, then 97365. This has to be finished before
  // Build, which draws its numbers from the seed.
  for (char ch : word_) seed_ = seed_ * 31u + static_cast<unsigned char>(ch);
  Build();
}

bool BackgroundScenery::HasStyle(std::string_view word) {
  int index = 0;
  return FindGroup(word, &index) != nullptr;
}

// A 32-bit xorshift step. A state of 0 would stay 0 and return 0 from then on. The remainder
// 0..9999 divided by 9999 makes both 0 and 1 possible results.
float BackgroundScenery::Next() {
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  return static_cast<float>(seed_ % 10000u) / 9999.0f;
}

void BackgroundScenery::Build() {
  int index = 0;
  const Group* group = FindGroup(word_, &index);
  // An unknown word gets the first group with index 0, that is, its pure day palette, while its
  // own seed still shapes the layout.
  if (!group) group = &kGroups[0];
  landscape_ = group->landscape;
  variantIndex_ = index;
  // Morning to evening across the series of a chapter.
  int count = std::max(2, GroupSize(*group));
  // The first word has t = 0 and the last full place 0.75, so the evening palette is never reached
  // completely. In a group of six, index 2 gives 0.75 * 2 / 5 = 0.3. The minimum count of 2 keeps
  // the divisor above zero.
  float t = 0.75f * static_cast<float>(index) / static_cast<float>(count - 1);
  bool deeper = std::find_if(kDeeper.begin(), kDeeper.end(),
                             [&](const char* w) { return word_ == w; }) != kDeeper.end();
  // The deeper factor goes through pick to sky and land; sun and accent are mixed without it and
  // keep their brightness.
  float depth = deeper ? 0.82f : 1.0f;
  auto pick = [&](int k) {
    return Darker(Mix(Hex(group->day[k]), Hex(group->evening[k]), t), depth);
  };
  palette_.skyTop = pick(0);
  palette_.skyBottom = pick(1);
  palette_.sun = Mix(Hex(group->day[2]), Hex(group->evening[2]), t);
  palette_.far = pick(3);
  palette_.mid = pick(4);
  palette_.near = pick(5);
  palette_.accent = Mix(Hex(group->day[6]), Hex(group->evening[6]), t);
  // The sun sinks as evening nears: 0.78 of the height at t = 0, 0.615 at t = 0.75.
  palette_.sunHeight = 0.78f - 0.22f * t;

  // From here on the order of calls is the depth order: sky first, then far, mid and near land,
  // props last.
  shapes_.clear();
  AddSky();
  // Distant layers lean toward the sky colour: the air between gives depth.
  Color far = Mix(palette_.far, palette_.skyBottom, 0.45f);
  Color mid = Mix(palette_.mid, palette_.skyBottom, 0.15f);
  switch (landscape_) {
    case Landscape::Mountains:
    case Landscape::Winter:
      AddRidge(980, 430, 5, far, true);
      AddRidge(760, 360, 4, mid, true);
      AddHills(380, 260, 3, palette_.near);
      break;
    case Landscape::Canyon:
      AddRidge(960, 260, 4, far, false);
      AddHills(700, 220, 3, mid);
      AddHills(360, 240, 3, palette_.near);
      break;
    // Only the far hills are added here. The sea, which uses the mid colour, and the near dunes
    // follow in AddProps, because the dunes must be painted over the water.
    case Landscape::Coast:
      AddHills(900, 150, 2, far);
      break;
    case Landscape::Sky:
      AddHills(760, 180, 3, far);
      AddHills(520, 200, 3, mid);
      AddHills(260, 200, 3, palette_.near);
      break;
    default:
      AddRidge(940, 220, 6, far, false);
      AddHills(700, 240, 4, mid);
      AddHills(380, 260, 3, palette_.near);
      break;
  }
  AddProps();
}

void BackgroundScenery::AddSky() {
  Shape sky;
  sky.op = Op::Rect;
  sky.rect = {-kBleed, -kBleed, kWidth + 2 * kBleed, kHeight + 2 * kBleed};
  // With y pointing up, the gradient's first colour is the one at the bottom.
  sky.paint = Paint::Gradient(GradientKind::Vertical, palette_.skyBottom, palette_.skyTop);
  shapes_.push_back(sky);
  // Keeps the centre within 200..880, so the disc of radius 95 is always whole across the width,
  // while the glow of radius 330 may run off the side.
  float sunX = 200 + 680 * Next();
  float sunY = kHeight * palette_.sunHeight;
  AddEllipse(sunX, sunY, 330, 330,
             Paint::Gradient(GradientKind::Radial, palette_.sun.WithAlpha(0.55f),
                             palette_.sun.WithAlpha(0.0f)));
  AddEllipse(sunX, sunY, 95, 95, Paint::Solid(palette_.sun), 6);
}

// A solid base with a row of peaks on it, in one colour so that they merge into a single
// silhouette. Needs at least two peaks, since the spacing divides by peaks - 1.
void BackgroundScenery::AddRidge(float baseY, float height, int peaks, Color color, bool sharp) {
  Shape base;
  base.op = Op::Rect;
  // The base ends at baseY - 0.45 * height, but the peaks start at 0.5 * height below baseY. For
  // 980 and 430 that is 786.5 against 765; the overlap hides the seam.
  base.rect = {-kBleed, -kBleed, kWidth + 2 * kBleed, baseY - height * 0.45f + kBleed};
  base.paint = Paint::Solid(color);
  shapes_.push_back(base);
  float step = kWidth / static_cast<float>(peaks - 1);
  // One shape more than peaks, starting half a step left of the picture and ending half a step
  // past the right edge, so the ridge doesn't stop inside it. Five peaks give a step of 270 and
  // centres from -135 to 1215, each shifted by up to 54.
  for (int i = 0; i < peaks + 1; ++i) {
    float x = -step * 0.5f + step * static_cast<float>(i) + (Next() - 0.5f) * step * 0.4f;
    float h = height * (0.6f + 0.4f * Next());
    float w = step * (sharp ? 0.75f : 1.0f) * (0.8f + 0.4f * Next());
    float bottom = baseY - height * 0.5f;
    if (sharp) {
      AddPolygon({{x - w, bottom}, {x, bottom + h}, {x + w, bottom}}, color);
      // Snow caps on the high peaks.
      Color cap = Mix(palette_.accent, color, 0.15f);
      // The cap is the mountain's own triangle shrunk to 26% towards the summit, so its sides lie
      // exactly on the slopes. With h = 400 it starts 296 above the foot.
      float k = 0.26f;
      AddPolygon(
          {{x - w * k, bottom + h * (1 - k)}, {x, bottom + h}, {x + w * k, bottom + h * (1 - k)}},
          cap);
    } else {
      // Centred on the foot line, so only the upper half rises above the base as a rounded hill.
      AddEllipse(x, bottom, w * 0.9f, h, Paint::Solid(color));
    }
  }
}

// Like AddRidge, but with broad ellipses whose centres lie on the top edge of the base, leaving
// their upper halves visible.
void BackgroundScenery::AddHills(float baseY, float height, int count, Color color) {
  Shape base;
  base.op = Op::Rect;
  base.rect = {-kBleed, -kBleed, kWidth + 2 * kBleed, baseY - height * 0.5f + kBleed};
  base.paint = Paint::Solid(color);
  shapes_.push_back(base);
  float step = kWidth / static_cast<float>(count);
  // Runs to count inclusive, which puts a mound near both picture edges: three hills give centres
  // 0, 360, 720 and 1080, each moved by up to 90.
  for (int i = 0; i <= count; ++i) {
    float x = step * static_cast<float>(i) + (Next() - 0.5f) * step * 0.5f;
    // The smallest radius is 0.75 of a step. Neighbours are at most 1.5 steps apart, so even then
    // they still touch.
    float rx = step * (0.75f + 0.35f * Next());
    float ry = height * (0.55f + 0.45f * Next());
    // A lighter top edge reads as sunlight on the slope.
    AddEllipse(x, baseY - height * 0.5f, rx, ry,
               Paint::Gradient(GradientKind::Vertical, color, Mix(color, palette_.sun, 0.12f)));
  }
}

// Takes centre and radii, while the shape stores the enclosing rectangle: centre 100 with radius
// 30 becomes x 70, width 60.
void BackgroundScenery::AddEllipse(float cx, float cy, float rx, float ry, Paint paint,
                                   float soft) {
  Shape s;
  s.op = Op::Ellipse;
  s.rect = {cx - rx, cy - ry, rx * 2, ry * 2};
  s.paint = paint;
  s.softness = soft;
  shapes_.push_back(s);
}

void BackgroundScenery::AddPolygon(std::vector<Vector2> points, Color color) {
  Shape s;
  s.op = Op::Polygon;
  s.points = std::move(points);
  s.paint = Paint::Solid(color);
  shapes_.push_back(s);
}

// Adds the foreground objects at fixed heights that fit the land layers of Build, so moving a
// layer there means checking the numbers here. It runs after the land, so its calls to Next don't
// alter the hills, except for the Coast dunes, which are added within it.
void BackgroundScenery::AddProps() {
  const Color accent = palette_.accent;
  // x is the middle and y the foot of the tree. The trunk reaches 0.2 * h, above the lowest tier's
  // edge at 0.15 * h, so no gap shows.
  auto pine = [&](float x, float y, float h, Color c) {
    AddPolygon({{x - h * 0.05f, y},
                {x - h * 0.05f, y + h * 0.2f},
                {x + h * 0.05f, y + h * 0.2f},
                {x + h * 0.05f, y}},
               Darker(c, 0.7f));
    // Three narrowing tiers that overlap. For h = 300 they start 45, 120 and 195 above the foot,
    // each 135 tall, so the tip ends at 330, a little above h.
    for (int k = 0; k < 3; ++k) {
      float b = y + h * (0.15f + 0.25f * k);
      float w = h * (0.34f - 0.08f * k);
      AddPolygon({{x - w, b}, {x, b + h * 0.45f}, {x + w, b}}, c);
    }
  };
  switch (landscape_) {
    case Landscape::Forest:
      // The back row is smaller, higher up and mixed with the sky colour; it must come before the
      // large dark row that stands in front.
      for (int i = 0; i < 9; ++i)
        pine(60 + i * 120 + Next() * 40, 520 + Next() * 60, 240 + Next() * 80,
             Mix(accent, palette_.skyBottom, 0.25f));
      for (int i = 0; i < 6; ++i)
        pine(40 + i * 200 + Next() * 60, 200 + Next() * 60, 380 + Next() * 120, accent);
      break;
    case Landscape::Winter:
      for (int i = 0; i < 6; ++i)
        pine(80 + i * 180 + Next() * 50, 240 + Next() * 60, 300 + Next() * 90, accent);
      for (int i = 0; i < 40; ++i)
        AddEllipse(Next() * kWidth, 300 + Next() * 1600, 5 + 5 * Next(), 5 + 5 * Next(),
                   Paint::Solid(Color(1, 1, 1, 0.8f)), 2);
      break;
    case Landscape::Canyon:
      // Three pillars, each in its own stretch of the width: they start at 120, 500 and 880 and
      // move right by up to 80. The body narrows to 0.8 of its foot, and a darker slab 28 high
      // overhangs the top.
      for (int i = 0; i < 3; ++i) {
        float x = 120 + i * 380 + Next() * 80;
        float w = 70 + Next() * 50;
        float h = 420 + Next() * 260;
        AddPolygon({{x - w, 300}, {x - w * 0.8f, 300 + h}, {x + w * 0.8f, 300 + h}, {x + w, 300}},
                   accent);
        AddPolygon({{x - w * 1.15f, 300 + h},
                    {x - w * 1.05f, 300 + h + 28},
                    {x + w * 1.05f, 300 + h + 28},
                    {x + w * 1.15f, 300 + h}},
                   Darker(accent, 0.85f));
      }
      break;
    case Landscape::Coast: {
      Shape sea;
      sea.op = Op::Rect;
      // Covers y 260 to 820. The glints below stay between 300 and 780 and so lie on the water.
      sea.rect = {-kBleed, 260, kWidth + 2 * kBleed, 560};
      sea.paint = Paint::Gradient(GradientKind::Vertical, Darker(palette_.mid, 0.8f),
                                  Mix(palette_.mid, palette_.skyBottom, 0.3f));
      shapes_.push_back(sea);
      for (int i = 0; i < 14; ++i)
        AddEllipse(Next() * kWidth, 300 + Next() * 480, 30 + 40 * Next(), 4,
                   Paint::Solid(Color(1, 1, 1, 0.45f)), 3);
      AddHills(300, 180, 2, palette_.near);
      for (int i = 0; i < 2; ++i) {
        // One palm on each side, leaning 40 units towards the middle, which keeps the centre of
        // the view open.
        float x = i == 0 ? 140 + Next() * 80 : 860 + Next() * 80;
        float lean = i == 0 ? 40.0f : -40.0f;
        AddPolygon({{x - 14, 180}, {x + lean - 8, 700}, {x + lean + 8, 700}, {x + 14, 180}},
                   engine::palette::kPalmTrunk);
        // Fronds: long kites fanning out of the crown and drooping at the tips.
        const Vector2 crown{x + lean, 700};
        // Angles run from 0.35 to 2.75 radians, a fan from the right over the top to the left.
        for (int k = 0; k < 7; ++k) {
          const float angle = 0.35f + 0.4f * static_cast<float>(k);  // radians from the right
          const float length = 150 + 30 * Next();
          const Vector2 dir{std::cos(angle), std::sin(angle)};
          // Largest for fronds pointing sideways, almost zero for the upright one. With length 160
          // the first tip ends about 58 below the crown, the middle one about 70 above it.
          const float droop = 0.55f * std::fabs(std::cos(angle));
          const Vector2 tip{crown.x + dir.x * length,
                            crown.y + dir.y * length * 0.45f - droop * length};
          // The widest point sits 40% along the frond and is raised by 18, which bends it into an
          // arch.
          const Vector2 mid{crown.x + (tip.x - crown.x) * 0.4f,
                            crown.y + (tip.y - crown.y) * 0.4f + 18};
          // The crown-to-tip direction turned by 90 degrees. Dividing by length instead of the
          // real distance makes foreshortened fronds narrower: about 26 to each side for the
          // outermost, about 11 for the upright one.
          const Vector2 perp{-(tip.y - crown.y) / length * 26, (tip.x - crown.x) / length * 26};
          AddPolygon(
              {crown, {mid.x + perp.x, mid.y + perp.y}, tip, {mid.x - perp.x, mid.y - perp.y}},
              k % 2 ? accent : Darker(accent, 0.8f));
        }
        // Added after the fronds, so that it covers the point where they meet.
        AddEllipse(crown.x, crown.y, 16, 16, Paint::Solid(engine::palette::kPalmHeart));
      }
      break;
    }
    case Landscape::Sky:
      for (int i = 0; i < 5; ++i) {
        float x = Next() * kWidth;
        float y = 850 + Next() * 700;
        // Four overlapping puffs at offsets -105, -35, 35 and 105 form one cloud; every second one
        // is raised by 30 for an uneven outline.
        for (int k = 0; k < 4; ++k)
          AddEllipse(x + (k - 1.5f) * 70, y + (k % 2) * 30, 90, 60,
                     Paint::Solid(Mix(accent, palette_.skyTop, 0.25f).WithAlpha(0.7f)), 12);
      }
      break;
    case Landscape::Garden:
    case Landscape::Meadow: {
      int flowers = landscape_ == Landscape::Garden ? 60 : 26;
      for (int i = 0; i < flowers; ++i) {
        float x = Next() * kWidth;
        float y = 60 + Next() * 260;
        float r = 8 + 8 * Next();
        Color petal = (i % 3 == 0) ? Color::White() : accent;
        AddEllipse(x, y, r, r, Paint::Solid(petal));
        AddEllipse(x, y, r * 0.4f, r * 0.4f, Paint::Solid(engine::palette::kFlowerHeart));
      }
      // The trunk ends at 460 and the crown's lower edge is at 420, so the crown hides the trunk's
      // top. The lighter ellipse up and to the left gives it volume.
      for (int i = 0; i < 3; ++i) {
        float x = 100 + i * 420 + Next() * 120;
        AddPolygon({{x - 12, 320}, {x - 12, 460}, {x + 12, 460}, {x + 12, 320}},
                   engine::palette::kStump);
        AddEllipse(x, 520, 90, 100, Paint::Solid(Darker(palette_.near, 0.85f)));
        AddEllipse(x - 25, 550, 50, 50, Paint::Solid(Mix(palette_.near, palette_.sun, 0.2f)));
      }
      break;
    }
    case Landscape::Mountains:
      for (int i = 0; i < 7; ++i)
        pine(60 + i * 160 + Next() * 50, 230 + Next() * 50, 200 + Next() * 60,
             Darker(palette_.near, 0.7f));
      break;
  }
}

void BackgroundScenery::Draw(engine::DrawContext& context) const {
  engine::Rect rect = GetRect();
  // Scales each axis on its own from the 1080 x 1920 design to the node's rect, so a rect of
  // another shape stretches the picture instead of cropping it.
  engine::Affine2 toRect{rect.width / kWidth, 0, 0, rect.height / kHeight, rect.x, rect.y};
  engine::Affine2 transform = LocalToWorldMatrix() * toRect;
  // The shapes never change once built (the sky is opaque): one picture,
  // drawn again only for another tint.
  uint64_t version = 0;
  // Folds the bit patterns of the four tint channels into the version. The shapes are not part of
  // it: code that changed them after Build would also have to change the version, or the cached
  // picture would stay.
  for (float channel : {color.r, color.g, color.b, color.a})
    version = version * 0x9E3779B1u + engine::BitCast<uint32_t>(channel);
  const engine::Affine2 world = LocalToWorldMatrix();
  context.DrawCached(this, version, world, rect, [&](engine::DrawContext& layer) {
    for (const auto& s : shapes_) {
      engine::Paint paint = s.paint.Tinted(color);
      switch (s.op) {
        case Op::Rect:
          layer.FillRoundedRect(transform, s.rect, s.radius, paint, s.softness);
          break;
        case Op::Ellipse:
          layer.FillEllipse(transform, s.rect, paint, s.softness);
          break;
        case Op::Polygon:
          layer.FillPolygon(transform, s.points, paint);
          break;
      }
    }
  });
}

}  // namespace letterfall
