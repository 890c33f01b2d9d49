#pragma once
// Triangles in output pixels with per-vertex colour and texture coordinates:
// what the tessellator makes and the SDL context submits in one call.
#include <vector>

#include "engine/Color.h"
#include "engine/Vector2.h"

namespace engine {

struct MeshVertex {
  Vector2 position;  // output pixels
  Color color;
  Vector2 uv;
};

struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<int> indices;

  int Add(Vector2 position, Color color, Vector2 uv = {}) {
    vertices.push_back({position, color, uv});
    return static_cast<int>(vertices.size()) - 1;
  }
  void Triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
  void Quad(int a, int b, int c, int d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  void Clear() {
    vertices.clear();
    indices.clear();
  }
};

}  // namespace engine
