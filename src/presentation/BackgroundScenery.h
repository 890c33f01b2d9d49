#pragma once
// BackgroundScenery: the picture behind a series, drawn from shapes instead of
// a bitmap: a sky gradient, a glowing sun, far and near layers of land that
// fade toward the sky with distance, and the props of its chapter's landscape
// (pines, rocks, sea, snow, flowers). Each background word ("PINE", "SHORE",
// ...) has its own palette and a fixed layout seeded by the word, so a series
// always looks the same. Fills its own rect; built once per word.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/Paint.h"

namespace letterfall {

class BackgroundScenery : public engine::Node {
 public:
  // The landscapes, one per group of background words.
  enum class Landscape { Meadow, Forest, Canyon, Sky, Coast, Mountains, Winter, Garden };

  struct Palette {
    engine::Color skyTop, skyBottom, sun, far, mid, near, accent;
    float sunHeight = 0.7f;  // share of the canvas height
  };

  explicit BackgroundScenery(std::string word);

  // A word this scenery knows (the background words of the chapter files).
  static bool HasStyle(std::string_view word);
  const std::string& Word() const { return word_; }
  Landscape GetLandscape() const { return landscape_; }
  const Palette& GetPalette() const { return palette_; }

  void Draw(engine::DrawContext& context) const override;

 private:
  enum class Op { Rect, Ellipse, Polygon };
  struct Shape {
    Op op = Op::Rect;
    engine::Rect rect;
    std::vector<engine::Vector2> points;
    engine::Paint paint;
    float softness = 0;
    float radius = 0;
  };

  void Build();
  void AddSky();
  void AddRidge(float baseY, float height, int peaks, engine::Color color, bool sharp);
  void AddHills(float baseY, float height, int count, engine::Color color);
  void AddProps();
  void AddEllipse(float cx, float cy, float rx, float ry, engine::Paint paint, float soft = 0);
  void AddPolygon(std::vector<engine::Vector2> points, engine::Color color);
  float Next();  // 0..1 from the word's own sequence

  std::string word_;
  Landscape landscape_ = Landscape::Meadow;
  int variantIndex_ = 0;
  Palette palette_;
  std::vector<Shape> shapes_;  // in design units of a 1080 x 1920 canvas, y up
  uint32_t seed_ = 1;
};

}  // namespace letterfall
