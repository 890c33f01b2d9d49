#pragma once
// An RGBA colour with float channels in 0..1: tints of nodes, colour tweens,
// theme colours read from content ("#RRGGBB" or "#RRGGBBAA").
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f)
      : r(red), g(green), b(blue), a(alpha) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // From 0..255 channels.
  static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
  }

  // "#RRGGBB" or "#RRGGBBAA" (the '#' is optional, hex digits of either case).
  // Anything else gives nothing, so callers pick their own fallback.
  static std::optional<Color> FromHex(std::string_view text);
  // "#RRGGBBAA", upper-case digits.
  std::string ToHex() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
