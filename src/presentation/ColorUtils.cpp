/*
 * Checks the length before parsing, so a six-digit text yields the fallback colour.
 */
#include "presentation/ColorUtils.h"

namespace letterfall {

engine::Color ColorUtils::ParseHtml(std::string_view text, engine::Color fallback) {
  if (text.size() != 8) return fallback;
  auto color = engine::Color::FromHex(text);
  return color ? *color : fallback;
}

}  // namespace letterfall
