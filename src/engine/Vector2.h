/*
 * Provides float vector arithmetic in which the plain operators return new values and the compound
 * ones change the vector in place. Everything is constexpr except the functions that need a square
 * root.
 */
#pragma once
// A 2D point or direction in canvas units (y up). Plain value type used by the
// node tree, tweens, input and every geometry helper.
#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }
  static constexpr Vector2 Half() { return {0.5f, 0.5f}; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // A zero divisor is not checked and yields infinities or NaN.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Compares exactly, with no tolerance, so results of rounded arithmetic may differ from the
  // value expected.
  constexpr bool operator==(const Vector2&) const = default;

  // Component-wise product (scales, anchors times sizes).
  constexpr Vector2 Scaled(Vector2 o) const { return {x * o.x, y * o.y}; }
  constexpr float Dot(Vector2 o) const { return x * o.x + y * o.y; }
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  float Length() const { return std::sqrt(SqrMagnitude()); }
  // Vectors of length 1e-12 or less give zero instead of a division by almost nothing. (3, 4) has
  // length 5 and gives (0.6, 0.8).
  Vector2 Normalized() const {
    float length = Length();
    return length > 1e-12f ? *this / length : Vector2{};
  }

  static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
  // t is not clamped: (0, 0) to (10, 20) at 1.5 gives (15, 30). Overshooting tweens depend on
  // this.
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
