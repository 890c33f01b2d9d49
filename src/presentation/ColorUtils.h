#pragma once
// ColorUtils: reads the colour texts of the theme tables and chapter files
// ("RRGGBBAA", eight hexadecimal digits). Stateless.
#include <string_view>

#include "engine/Color.h"

namespace letterfall {

class ColorUtils {
 public:
  // Each pair of digits over 255 gives red, green, blue and alpha. A text
  // that is not eight hexadecimal digits gives `fallback`, so a damaged
  // chapter file cannot leave a screen without a colour.
  static engine::Color ParseHtml(std::string_view text,
                                 engine::Color fallback = engine::Color::White());
};

}  // namespace letterfall
