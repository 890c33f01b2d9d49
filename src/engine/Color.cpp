/*
 * Converts colours between hexadecimal text and float channels, going through bytes in both
 * directions.
 */
#include "engine/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Clamps first, so out-of-range channels still give two hex digits. Rounding rather than
// truncating brings a byte back unchanged after FromBytes; 0.5 gives 127.5, hence 128.
int ToByte(float channel) {
  return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  // Alpha starts at 255, so six digits give an opaque colour; eight digits overwrite it.
  int bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < text.size() / 2; ++i) {
    int high = HexDigit(text[2 * i]);
    int low = HexDigit(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i] = high * 16 + low;
  }
  return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Color::ToHex() const {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out = "#";
  for (float channel : {r, g, b, a}) {
    int value = ToByte(channel);
    out += kDigits[value / 16];
    out += kDigits[value % 16];
  }
  return out;
}

}  // namespace engine
